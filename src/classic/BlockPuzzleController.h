#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/BaseGameController.h"
#include "core/BricksHighlighter.h"
#include "core/board/PlacementTests.h"
#include "core/bricks/ColorHighlightAvailableBrick.h"
#include "core/figures/FigureController.h"
#include "core/model/Drop.h"
#include "core/state/GameState.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "playkit/effects/EffectPool.h"
#include "playkit/effects/LineClearEffect.h"
#include "playkit/effects/ScoreToast.h"
#include "spawning/FigureSpawner.h"

namespace Engine::UI {
class Animator;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The block puzzle both modes play on an 8 x 8 board with a tray of three figures. The game
// itself is a GameModel (board, tray, score, combo, counters, quests) that a drop changes only
// through the pure Drop; this controller owns it and is its view: the empty cells, the bricks on
// the board and in the tray, made, moved and removed as the model's outcomes say, the drag
// preview, the dealing of waves by the logic-level rules, the effects of a clear and the end
// when nothing fits. The classic and the adventure controllers derive from it and show a move's
// outcome in their way: its score, what a game starts from, what is saved and when it is won.
class BlockPuzzleController : public BaseGameController {
public:
    static constexpr int MaxBrickNumber = FigureSpawner::MaxBrickNumber;
    static constexpr double kCoinEffectLifetime = 1.5;

    // Animation triggers.
    static constexpr const char* kStartTrigger = "Start Trigger";
    static constexpr const char* kClearTrigger = "Clear Trigger";
    static constexpr const char* kSpawnTrigger = "Spawn Trigger";

    BlockPuzzleController();

    // Scene settings, wired by the mode's template.
    std::vector<FigureController*> figureControllers;  // the tray's slots
    Engine::Template emptyBrickTemplate;               // makes a ColorHighlightAvailableBrick
    Engine::Object* effectParentTransform = nullptr;   // centred on the board
    int lineClearEffectPreloadCount = 3;
    Engine::Template lineClearEffectTemplate;
    Engine::UI::Animator* configContainerAnimationController = nullptr;  // the tray's
    Engine::Object* scoreToastParentTransform = nullptr;
    int scoreToastPreloadCount = 3;
    Engine::Template scoreToastTemplate;
    Engine::UI::Animator* blockSequenceAnimator = nullptr;  // the board's
    Engine::Template coinEffectTemplate;                    // "CoinVFX"
    // Off: the game writes nothing to the preference store. Its state is kept up to date in
    // memory only, the progress record is not told that it is the current game, and coins it
    // earns are not counted (the simulator's --no-save).
    bool persistState = true;

    // A wave (or the revive's forced deal) was dealt into the tray.
    Engine::Event<const WaveDeal&> WaveDealt;

    // The game id: the object's name, which is also the key of its saved state.
    const std::string& GameId() const;

    // The game as it stands on the board and in the tray (its score and counters are the
    // state's, read into it at every drop).
    const GameModel& Model() const { return model_; }
    // The tray as dealt: raw shape per slot (-1 = empty) and rotation in degrees.
    std::vector<int> Figures() const;
    std::vector<float> FigureRotations() const;
    // The empty cells under the board, [x][y].
    const std::vector<std::vector<ColorHighlightAvailableBrick*>>& BackgroundBricks() const {
        return backgroundBricks_;
    }
    const BricksHighlighter& Highlighter() const { return bricksHighlighter_; }
    Engine::Vec2 BoardCenter() const { return boardCenter_; }    // taken at game start
    Engine::Vec2 DropPosition() const { return dropPosition_; }  // of the last dropped figure
    void SetDropPosition(Engine::Vec2 position) { dropPosition_ = position; }
    int CalculatedScore() const { return calculatedScore_; }  // points of the current move
    const IPlacementTests& PlacementTests() const { return placementTests_; }
    // The tray record for figures laid in the slots by other means than a deal (a stored game,
    // a lesson, a test), once they are built: each slot's shape and rotation, and the numbers
    // its bricks carry.
    void SetTray(const std::vector<int>& shapes, const std::vector<float>& rotations);
    void SetTraySlot(std::size_t slot, int shape, float rotation);

    void SpawnBrick(Vector2Int cell, int number);
    // Empties the board, bricks and all, for a board laid by hand (a test, a lesson's own).
    void ClearBoard();
    virtual void SpawnEmptyBrick(Vector2Int cell);
    // Number n shows colour index n - 1.
    static void SetBrickNumber(NumberedBrick& brick, int number);
    virtual int GetBlockCount() const;
    void ShowScoreToastAt(int comboCount, int score);
    void ShowLineClearEffectAt(int horizontalIndex, int verticalIndex, bool isVertical);

    // A new wave: a full tray at the state's logic level, counted.
    void SpawnNewFigures();
    // A full tray at the state's level (-1) or at `specificLevel` for this deal only.
    void SpawnNewFiguresWithRule(int specificLevel);

    virtual void FigureOnPointerUp(FigureController* figure) = 0;
    virtual void FigureOnPointerDrag(FigureController* figure) = 0;
    // The player took the figure back: no drop, it goes home as from a refused one.
    virtual void FigureOnPointerCancel(FigureController* figure);
    // The shake, with the short refusal sound.
    void RefuseDrop(FigureController& figure) override;

    // The design's name for pushing the undo snapshot.
    void SaveGameState() override { PushSnapshot(); }
    // Pushes an undo snapshot onto the state; the disk is not touched (see WriteRecord).
    void PushSnapshot() { State().SaveGameState(); }
    virtual GameState& State() = 0;
    const GameState& State() const { return const_cast<BlockPuzzleController*>(this)->State(); }
    // The game ends as over: the state is marked over and written, then GameOver is raised, so
    // a restart never resumes it. Nothing fits, or a tester ends it from the developer panel.
    void EndWithGameOver();

    // How a move leaves the game.
    enum class MoveEnd { Playing, Over, Cleared };

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start, once the board is built, and a new game in place: the mode's saved state fetched
    // or made, then StartGame.
    void BeginGame();
    // What a new load of the scene would hold before its start: an empty board and tray, no
    // preview, a new model and dealer, no play timer. The empty cells stay.
    void ClearForNewGame();
    // Start, once the board is built: fetch or make the mode's saved state.
    virtual void AttachGameState() = 0;
    // A wave was dealt: the mode counts it.
    virtual void CountWave() = 0;
    virtual int WaveCount() const = 0;
    // The number of brick colours a deal draws from (1 .. count).
    virtual int DealColorCount() const;
    // Builds the dealt figure in its slot; a mode may change its bricks afterwards.
    virtual void SpawnDealtFigure(FigureController& figure, const DealtFigure& dealt);
    // The number a slot's figure goes by in the stored tray.
    virtual int MainNumberOf(const FigureController& figure) const = 0;
    // How this mode scores a drop, and the state's score, combo and counters as the model's.
    virtual DropRules RulesForDrop() const = 0;
    virtual void ReadCounters(GameModel& model) const = 0;
    // The state's score and combo (both modes keep them in the base state).
    void ReadBaseCounters(GameModel& model) const;

    int SlotOf(const FigureController* figure) const;
    bool AllSlotsEmpty() const;
    // The slot's figure dropped on the model with its bricks on `cells` (as TryGetCoords found
    // them), by this mode's rules and from the state's score and counters. Pure: nothing is
    // shown or changed yet, and a drop the model refuses is not accepted.
    DropOutcome DropOnModel(int slot, const std::vector<Vector2Int>& cells) const;
    // The same with the figure's lowest corner on `origin`, as a bot names its move.
    DropOutcome DropOnModelAt(int slot, Vector2Int origin) const;
    // The view of an accepted drop: remembers where and in which colour the figure fell, pushes
    // a snapshot, moves its bricks onto the board, maybe earns a coin, plays the drop, empties
    // the slot, and takes the board and tray of the outcome.
    void ShowDrop(FigureController& figure, const DropOutcome& outcome);
    void SetCalculatedScore(int points) { calculatedScore_ = points; }
    // The one write of a move: the record, marked ended when the move ended the game, then the
    // end raised (GameOver or GameClear) for the in-game flow.
    void SaveMove(MoveEnd end);
    // Removes the bricks of the cleared lines (each first shown to `onBrick`) and flashes the
    // lines.
    void RemoveLines(const DropOutcome& outcome,
                     const std::function<void(Vector2Int, NumberedBrick&)>& onBrick = {});
    // The lines the figure would complete with its bricks on `cells`.
    CompleteLines LinesCompletedAt(const std::vector<Vector2Int>& cells) const;
    // The preview: the bricks of the completing lines, the figure's own among them (but those
    // `keepLook` spares), and the cells under the figure in colour `colorIndex`.
    void PreviewDrop(const FigureController& figure, const std::vector<Vector2Int>& cells,
                     const CompleteLines& lines, int colorIndex,
                     const std::function<bool(const NumberedBrick&)>& keepLook = {});
    void RemoveHighlights();
    void UnhighlightTargets() { bricksHighlighter_.UnhighlightBricks(); }
    // Some tray figure fits somewhere on the board.
    bool AnyFigureFits() const;

    // The board's brick numbers as saved, index x * height + y, 0 = empty.
    std::vector<int> BoardNumbers() const { return model_.BoardNumbers(); }
    // False, the stored record kept as refused, when the board does not fit this one.
    bool IsStoredBoardUsable(const std::optional<std::vector<int>>& board) const;
    // The new game about to start overwrites the stored one: keep that first, as a record that
    // cannot be parsed is kept. Always false, for the loader to return.
    bool KeepRefusedGame(const std::string& reason) const;
    void PlaceStoredBoard(const std::vector<int>& board);
    // The tray record as the figures are laid in: `slots` empty entries, or the stored lists.
    void ResetTray(std::size_t slots);
    void RememberBoardCenter();

    // A new game begins: the board's start animation and sound.
    void ShowGameStart();
    void StartPlayTimer();
    void StopPlayTimer();
    // Writes the state to the preference store (the store's SaveGameState); no snapshot.
    void WriteRecord();
    static void Trigger(Engine::UI::Animator* animator, const char* trigger);

private:
    void SpawnEmptyBrickOfSize(Vector2Int cell, Engine::Vec2 brickSize);
    void PlaceFigureOnBoard(FigureController& figure, const DropOutcome& outcome);
    void EarnCoinMaybe(const FigureController& figure);
    void PreloadEffects();

    std::vector<std::vector<ColorHighlightAvailableBrick*>> backgroundBricks_;
    BricksHighlighter bricksHighlighter_;
    EffectPool<LineClearEffect> spawnedClearEffects_;
    EffectPool<ScoreToast> spawnedScoreToasts_;
    GameModel model_;
    Engine::Vec2 boardCenter_;
    Engine::Vec2 dropPosition_;
    Engine::Color cachedColor_;
    int calculatedScore_ = 0;
    MaskPlacementTests placementTests_;
    FigureSpawner spawner_;
    std::vector<Engine::EventSubscription<FigureController*>> figureSubscriptions_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

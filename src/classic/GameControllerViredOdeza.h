#pragma once
#include <memory>
#include <string>
#include <vector>

#include "spawning/FigureSpawner.h"
#include "classic/state/GameStateViredOdeza.h"
#include "core/BaseGameController.h"
#include "core/BricksHighlighter.h"
#include "core/board/PlacementTests.h"
#include "core/bricks/ColorHighlightAvailableBrick.h"
#include "core/figures/FigureController.h"
#include "playkit/effects/EffectPool.h"
#include "playkit/effects/LineClearEffect.h"
#include "playkit/effects/ScoreToast.h"
#include "platform/Event.h"
#include "platform/Scene.h"

namespace Engine::UI {
class Animator;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// A complete row or column: (x, middle row, 1) for a column, (middle column, y, 0) for a row.
struct CompleteLine {
    int x = 0;
    int y = 0;
    bool isVertical = false;

    bool operator==(const CompleteLine&) const = default;
};

// The classic, endless game: an 8 x 8 board and a tray of three figures; drag-and-drop
// placement, clearing of full rows and columns, score with combos and an all-clear bonus, a
// three-step tutorial in the first game, waves dealt by the logic-level rules, and game over
// when no figure in the tray fits. It saves after every move under its object name and raises
// GameOver for the in-game flow.
class GameControllerViredOdeza final : public BaseGameControllerOf<GameStateViredOdeza> {
public:
    static constexpr int kLastTutorialStep = 2;
    static constexpr int MaxBrickNumber = FigureSpawner::MaxBrickNumber;
    static constexpr double kNextTutorialStepDelay = 0.5;
    static constexpr double kFirstDemonstrationDelay = 1.0;
    static constexpr double kDemonstrationDelay = 0.2;
    static constexpr double kCoinEffectLifetime = 1.5;

    // Animation triggers.
    static constexpr const char* kStartTrigger = "Start Trigger";
    static constexpr const char* kClearTrigger = "Clear Trigger";
    static constexpr const char* kSpawnTrigger = "Spawn Trigger";
    static constexpr const char* kEffectStartTrigger = "Effect Start Trigger";

    GameControllerViredOdeza();

    // Scene settings, wired by the template (ClassicGameTemplate).
    std::vector<FigureController*> figureControllers;  // the tray's slots
    Engine::Template emptyBrickTemplate;                // makes a ColorHighlightAvailableBrick
    Engine::Object* effectParentTransform = nullptr;   // centred on the board
    int lineClearEffectPreloadCount = 3;
    Engine::Template lineClearEffectTemplate;
    Engine::UI::Animator* configContainerAnimationController = nullptr;  // the tray's
    Engine::Object* scoreToastParentTransform = nullptr;
    int scoreToastPreloadCount = 3;
    Engine::Template scoreToastTemplate;
    Engine::UI::Animator* blockSequenceAnimator = nullptr;  // the board's
    Engine::Template coinEffectTemplate;                    // "CoinVFX"
    // The in-game combo display; the in-game scene hands it over. Optional.
    Engine::UI::Animator* comboDisplayAnimator = nullptr;
    // Off: the game writes nothing to the preference store. Its state is kept up to date in
    // memory only, the progress record is not told that it is the current game, and coins it
    // earns are not counted (the simulator's --no-save).
    bool persistState = true;

    // Built at start.
    std::vector<std::vector<ColorHighlightAvailableBrick*>> backgroundBricks;  // [x][y]
    BricksHighlighter bricksHighlighter;
    EffectPool<LineClearEffect> spawnedClearEffects;
    EffectPool<ScoreToast> spawnedScoreToasts;

    // The tray as dealt: raw shape per slot (-1 = empty) and rotation in degrees.
    std::vector<int> figures;
    std::vector<float> figureRotations;

    Engine::Vec2 boardCenter;   // world position of the board, taken at game start
    Engine::Vec2 dropPosition;  // world position of the last dropped figure
    Engine::Color cachedColor;  // colour of the last dropped figure
    int calculatedScore = 0;    // points of the current move
    bool isDropAvailable = true;  // tutorial: the demonstrated drop is possible right now

    // A wave (or the revive's forced deal) was dealt into the tray.
    Engine::Event<const WaveDeal&> WaveDealt;

    const std::string& GameId() const;
    const std::shared_ptr<GameStateViredOdeza>& ParsedGameState() const { return gameState; }

    int Score() const { return gameState->Score(); }
    // Stores through the state's setter, then saves the game.
    void SetScore(int value);
    int TopScore() const { return gameState->TopScore(); }
    bool IsHighScored() const { return gameState->IsHighScored(); }
    void SetIsHighScored(bool value) { gameState->SetIsHighScored(value); }
    int GameTryCount() const { return gameState->GameTryCount(); }
    int HighScoreTryCount() const { return gameState->HighScoreTryCount(); }
    void SetHighScoreTryCount(int value) { gameState->SetHighScoreTryCount(value); }
    int PlayTime() const { return gameState->PlayTime(); }
    int WaveCount() const { return gameState->WaveCount(); }
    int ReviveCount() const { return gameState->ReviveCount(); }
    void SetReviveCount(int value) { gameState->SetReviveCount(value); }
    int Combo() const { return gameState->Combo(); }
    // The cheat panel's combo: a higher combo renews its life and shows the display; plays the
    // combo sound, shows a toast and saves.
    void SetCombo(int value);
    int BestCombo() const { return gameState->BestCombo(); }
    int RemovedLine() const { return gameState->RemovedLine(); }
    static bool IsFirstUser();
    static int Date();
    bool IsTutorialRunning() const { return gameState->TutorialLevel() != -1; }

    void StartGame() override;
    // Resumes the stored game; false (with nothing placed) when there is none to resume.
    bool LoadGame();
    bool KeepRefusedGame(const std::string& reason) const;
    void SaveGame() override;
    void SpawnBrick(Vector2Int cell, int number);
    virtual void SpawnEmptyBrick(Vector2Int cell);
    static void SetBrickNumber(NumberedBrick& brick, int number);

    void SpawnTutorialBricks(int step);
    void SpawnTutorialFigures(int step);
    // The world point of a board position given as (column, row counted from the top).
    Engine::Vec2 GetWorldPositionFromBoardIndices(Engine::Vec2 boardPosition) const;

    void FigureOnPointerUp(FigureController* figure);
    void FigureOnPointerDrag(FigureController* figure);
    // The player took the figure back: no drop, it goes home as from a refused one.
    void FigureOnPointerCancel(FigureController* figure);
    void CheckLines();
    // Columns, then rows; `destroyTargets` gets their cells without repeats.
    virtual std::vector<CompleteLine> GetCompleteLines(std::vector<Vector2Int>& destroyTargets) const;
    virtual int GetBlockCount() const;
    void CheckGameOver();
    void ShowScoreToastAt(int comboCount, int score);
    void ShowLineClearEffectAt(int horizontalIndex, int verticalIndex, bool isVertical);

    // Dealing (the rules are the spawner's).
    void SpawnNewFigures();
    // A full tray at the state's level (-1) or at `specificLevel` for this deal only.
    void SpawnNewFiguresWithRule(int specificLevel);
    void CheckLogicLevel();
    const IPlacementTests& PlacementTests() const { return placementTests_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int SlotOf(const FigureController* figure) const;
    bool AllSlotsEmpty() const;
    // SpawnEmptyBrick for a brick size worked out once for the whole board.
    void SpawnEmptyBrickOfSize(Vector2Int cell, Engine::Vec2 brickSize);
    bool IsSavedTrayUsable(const std::vector<int>& shapes, const std::vector<float>& rotations,
                           const std::vector<int>& colors) const;
    void ResumeWithEmptyTray();
    void PlaceFigureOnBoard(FigureController& figure, const std::vector<Vector2Int>& cells);
    void EarnCoinMaybe(const FigureController& figure);
    void ClearLines(const std::vector<CompleteLine>& lines, const std::vector<Vector2Int>& cells);
    void ScoreLines(int lineCount);
    void PreviewDrop(const FigureController& figure, const std::vector<Vector2Int>& cells,
                     const std::vector<Vector2Int>& lineCells);
    void RemoveHighlights();
    // A figure goes back to its slot untaken: the preview goes, the tutorial shows its drop again.
    void SendBack(FigureController& figure);
    void RestartDemonstration(FigureController& figure);
    void FinishTutorialStep();
    void StartNextTutorialStep();
    void ShowComboDisplay();
    void HideComboDisplay();
    void StartPlayTimer();
    void WriteState();
    void Trigger(Engine::UI::Animator* animator, const char* trigger);
    void PreloadEffects();

    MaskPlacementTests placementTests_;
    FigureSpawner spawner_;
    std::vector<Engine::EventSubscription<FigureController*>> figureSubscriptions_;
    Engine::EventSubscription<const HighScoreAchievement&> highScoreSubscription_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

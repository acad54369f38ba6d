#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adventure/AdventureGame.h"
#include "adventure/data/MapRecords.h"
#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "classic/BlockPuzzleController.h"
#include "platform/Event.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// One level of the live adventure pack on the shared block puzzle. It differs from the classic
// game in what its level says: the board starts from the level's design; the level's quests
// count down as bricks of their colours are cleared (or the score climbs to its target), and
// only meeting them clears the level (GameClear); figures come in the 8 normal colours, and in
// a Collect level some bricks of each new figure take a quest colour; a cleared line scores a
// flat amount and an emptied board always earns the bonus; the deal turns hardest once the
// quest progress passes the level's difficulty. No tutorial, no combos, no best wave; a new
// level opens the mission popup and logs "LEVEL_START".
class GameControllerViredOdeza_Adventure final : public BlockPuzzleController,
                                                 public IAdventureGame {
public:
    static constexpr int kNormalColorCount = 8;  // the deck holds brick numbers 1 .. 8

    const std::optional<LevelData>& CurrentLevelData() const { return currentLevelData_; }
    const std::shared_ptr<GameStateViredOdeza_Adventure>& ParsedGameState() const {
        return gameState_;
    }
    using BlockPuzzleController::State;
    GameState& State() override { return *gameState_; }

    // IAdventureGame.
    int ReviveCount() const override { return gameState_->ReviveCount(); }
    void SetReviveCount(int value) override { gameState_->SetReviveCount(value); }
    int Level() const override;
    bool IsReviveAvailable() const override { return isReviveAvailable_; }
    bool IsHardLevel() const override;
    int PlayTime() const override { return gameState_->PlayTime(); }
    float RemainRate() const override;
    int Score() const override { return gameState_->Score(); }
    bool IsScoreQuestMode() const override;
    std::vector<int> QuestTargetIndexes() const override;
    void ResetGameTryCount() override;
    void ContinueAfterRevive() override;
    void SpawnNewFiguresWithRule(int specificLevel) override {
        BlockPuzzleController::SpawnNewFiguresWithRule(specificLevel);
    }
    Engine::Event<const CollectedBrick&>& BrickCollected() override { return brickCollected_; }

    // Stores through the state's setter, then saves the game.
    void SetScore(int value);
    int WaveCount() const override { return gameState_->WaveCount(); }
    int GameTryCount() const { return gameState_->GameTryCount(); }
    std::vector<QuestData> Results() const override;
    QuestType LevelQuestType() const override;

    void StartGame() override;
    // Resumes the stored attempt; false (with nothing placed) when there is none to resume.
    bool LoadGame();
    void SaveGame() override;
    // Lays the level's designed board: value v > 0 at [y][x] is a brick of number v.
    void SpawnStartingBricks(const MapGrid& mapData);
    // The bricks on the board whose colour index is `number`.
    int GetCountOnBoard(int number) const;
    // The first quest, in list order, of that colour, whatever it still needs.
    bool IsQuestColor(int colorIndex, int& questIndex) const;
    void CollectHiddenBlock(int index);
    // Recolours up to the level's maxHiddenCount bricks of a new figure to quest colours.
    void ModifyBlockToHidden(FigureController& figure);

    void FigureOnPointerUp(FigureController* figure) override;
    void FigureOnPointerDrag(FigureController* figure) override;
    // Shows what the drop's lines did, collects their quest bricks and takes the drop's score.
    void CheckLines(const DropOutcome& outcome);
    void CheckLogicLevel();
    // The level ends as cleared: the state is marked over and written, then GameClear is raised.
    void EndWithGameClear();

protected:
    void AttachGameState() override;
    void CountWave() override;
    int DealColorCount() const override { return kNormalColorCount; }
    int MainNumberOf(const FigureController& figure) const override {
        return figure.MainBlockColor;
    }
    DropRules RulesForDrop() const override;
    void ReadCounters(GameModel& model) const override;
    void SpawnDealtFigure(FigureController& figure, const DealtFigure& dealt) override;

private:
    bool IsSavedTrayUsable() const;
    void RestoreFigure(std::size_t slot, int shape, float rotation, int mainNumber,
                       const std::vector<int>& colors);
    void StartNewAttempt();
    void OpenMissionPopup();
    int ScoreTarget() const;

    std::optional<LevelData> currentLevelData_;
    bool isReviveAvailable_ = false;
    std::shared_ptr<GameStateViredOdeza_Adventure> gameState_;
    Engine::Event<const CollectedBrick&> brickCollected_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

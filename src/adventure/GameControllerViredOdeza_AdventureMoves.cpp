// The adventure move, end to end: the drag preview, then the drop as the finger lets go: the
// figure's cells on the board, the pure drop on the model and its outcome shown (bricks moved and
// removed, quest bricks collected, flat score, effects, sounds), the next wave, one write of the
// record and the level's end; and the quest-coloured bricks of new figures and the logic level.
#include <climits>
#include <numeric>
#include <span>

#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "classic/ClassicScoring.h"
#include "core/figures/SpawnFigure.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RectGeometry.h"
#include "playkit/sound/SoundController.h"
#include "spawning/KeyShuffle.h"
#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

void GameControllerViredOdeza_Adventure::FigureOnPointerDrag(FigureController* figure) {
    std::vector<Vector2Int> cells;
    if (!TryGetCoords(figure->bricks, cells)) {
        RemoveHighlights();
        return;
    }
    // Quest bricks keep their look, so the player sees what the drop will collect.
    PreviewDrop(*figure, cells, LinesCompletedAt(cells), figure->MainBlockColor - 1,
                [this](const NumberedBrick& brick) {
                    int questIndex = 0;
                    return IsQuestColor(brick.Number() - 1, questIndex);
                });
}

void GameControllerViredOdeza_Adventure::FigureOnPointerUp(FigureController* figure) {
    const int slot = SlotOf(figure);
    if (slot < 0)
        return;
    UnhighlightTargets();
    std::vector<Vector2Int> cells;
    const bool fits = TryGetCoords(figure->bricks, cells);
    const DropOutcome outcome = fits ? DropOnModel(slot, cells) : DropOutcome{};
    if (!outcome.accepted) {
        RemoveHighlights();
        return;  // the figure glides back to its slot
    }
    ShowDrop(*figure, outcome);
    CheckLines(outcome);
    if (outcome.trayEmptied)
        SpawnNewFigures();
    // A cleared level ends cleared even when nothing fits any more.
    SaveMove(outcome.levelCleared ? MoveEnd::Cleared
             : AnyFigureFits()    ? MoveEnd::Playing
                                  : MoveEnd::Over);
}

void GameControllerViredOdeza_Adventure::CheckLines(const DropOutcome& outcome) {
    GameStateViredOdeza_Adventure& state = *gameState_;
    if (outcome.LineCount() == 0) {
        state.SetScore(outcome.scoreAfterLines);
        return;
    }

    // The quest counts go down brick by brick as the bricks go, so each collected brick's
    // flight starts from a count that matches what the display shows; they end where the
    // model's outcome has them.
    RemoveLines(outcome, [this](Vector2Int, NumberedBrick& brick) {
        // The brick's own colour, not the preview's tint it may still wear.
        const int colorIndex = brick.Number() - 1;
        int questIndex = 0;
        if (!IsQuestColor(colorIndex, questIndex))
            return;
        CollectHiddenBlock(questIndex);
        brickCollected_.Invoke(
            {questIndex, colorIndex, Engine::RectGeometry::WorldPosition(*brick.GetObject())});
    });
    SetCalculatedScore(outcome.movePoints);
    state.SetScore(outcome.scoreAfterLines);
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CRUSH_LINE);
    if (IsScoreQuestMode())
        ShowScoreToastAt(0, CalculatedScore());
    if (outcome.allClearBonus > 0) {
        state.SetScore(outcome.after.score);
        Trigger(blockSequenceAnimator, kClearTrigger);
        SoundController::PlaySFXSound(CommonText::NAME_SFX_CLEAR_BOARD);
    }
    CheckLogicLevel();
}

void GameControllerViredOdeza_Adventure::CheckLogicLevel() {
    if (!currentLevelData_)
        return;
    // Single precision throughout: (1 - 0.6) * 10 is then just below 4.
    const float difficulty = currentLevelData_->difficulty;
    const float reviveRate = GameConfig::Current().AdventureReviveAvailableQuestThresholdRate();
    bool hardest = false;
    bool reviveReached = false;
    if (IsScoreQuestMode()) {
        const float target = static_cast<float>(ScoreTarget());
        const float score = static_cast<float>(Score());
        hardest = difficulty * target <= score;
        reviveReached = reviveRate * target <= score;
    } else {
        float required = 0;
        for (const PuzzleGame::QuestData& quest : currentLevelData_->questData)
            required += static_cast<float>(quest.requireCount);
        float remaining = 0;
        for (const QuestData& quest : Results())
            remaining += static_cast<float>(quest.requireCount);
        hardest = remaining <= (1.0f - difficulty) * required;
        reviveReached = remaining <= (1.0f - reviveRate) * required;
    }
    if (hardest) {
        gameState_->SetLogicLevel(LevelD);
        Engine::Debug::Log("System: Set grade to 'D' on " + Engine::FloatText(difficulty));
    }
    if (!isReviveAvailable_ && reviveReached)
        isReviveAvailable_ = true;
}

void GameControllerViredOdeza_Adventure::EndWithGameClear() {
    gameState_->SetIsGameOver(true);
    WriteRecord();
    OnGameClear();
}

void GameControllerViredOdeza_Adventure::ContinueAfterRevive() {
    gameState_->SetIsGameOver(false);
    gameState_->ClearSave();  // no undo reaches back across the revive
    SaveGame();
}

void GameControllerViredOdeza_Adventure::CountWave() {
    gameState_->SetWaveCount(ClassicScoring::Add(gameState_->WaveCount(), 1));
}

void GameControllerViredOdeza_Adventure::SpawnDealtFigure(FigureController& figure,
                                                          const DealtFigure& dealt) {
    // The bricks must exist before ModifyBlockToHidden can recolour some of them. MainBlockColor
    // keeps the dealt number even then, and the drag preview takes its tint from it.
    SpawnFigure(figure, brickTemplate, dealt.rawIndex, dealt.rotation, dealt.brickNumber);
    figure.MainBlockColor = dealt.brickNumber;
    if (!IsScoreQuestMode())
        ModifyBlockToHidden(figure);
}

void GameControllerViredOdeza_Adventure::ModifyBlockToHidden(FigureController& figure) {
    const int maxHidden = currentLevelData_ ? currentLevelData_->maxHiddenCount : 0;
    // The upper bound is exclusive, so the draw runs from 0 to maxHidden, and a figure may get no
    // quest brick at all.
    const int hiddenCount = Engine::Random::Range(0, maxHidden + 1);
    // Which quests may take a brick is decided once, before any brick of this figure changes.
    std::vector<QuestData> eligible;
    for (const QuestData& quest : Results()) {
        // A quest takes part while it still needs bricks and the board holds fewer than that need
        // plus two: with 3 still needed, 4 on the board allow more and 5 do not.
        if (quest.requireCount >= 1 &&
            GetCountOnBoard(quest.targetIndex) < quest.requireCount + 2) {
            eligible.push_back(quest);
        }
    }
    if (eligible.empty())
        return;
    std::vector<int> positions(figure.bricks.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Shuffling the positions and taking the first few picks distinct bricks, so none is
    // recoloured twice. The count is capped at the figure's size.
    ShuffleByRandomKeys(std::span<int>(positions));
    const int count = std::min(hiddenCount, static_cast<int>(positions.size()));
    for (int i = 0; i < count; ++i) {
        Engine::Random::InitState(
            static_cast<std::uint32_t>(Engine::Random::Range(INT_MIN, INT_MAX)));
        // Each brick draws its own quest, so one figure can carry several quest colours or the
        // same one repeatedly.
        const QuestData& quest =
            eligible[Engine::Random::Range(0, static_cast<int>(eligible.size()))];
        if (auto* brick = dynamic_cast<NumberedBrick*>(figure.bricks[positions[i]])) {
            SetBrickNumber(*brick, quest.targetIndex + 1);
        }
    }
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

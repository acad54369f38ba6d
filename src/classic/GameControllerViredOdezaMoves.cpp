// The classic move: drag preview, drop, line clearing and scoring, waves and the logic level.
#include "analytics/GameEvents.h"
#include "classic/ClassicScoring.h"
#include "classic/ClassicTuning.h"
#include "classic/GameControllerViredOdeza.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/GameConfig.h"
#include "platform/Log.h"
#include "playkit/sound/SoundController.h"
#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

void GameControllerViredOdeza::FigureOnPointerDrag(FigureController* figure) {
    std::vector<Vector2Int> cells;
    if (!TryGetCoords(figure->bricks, cells)) {
        RemoveHighlights();
        return;
    }
    const int colorIndex = figure->bricks.front()->ColorIndex();
    WithFigureOnBoard(*figure, cells, [&] {
        std::vector<Vector2Int> lineCells;
        const int lineCount = static_cast<int>(GetCompleteLines(lineCells).size());
        if (!tutorial_.IsRunning()) {
            PreviewDrop(cells, lineCells, colorIndex);
            return;
        }
        // A lesson shows only the drop it teaches.
        RemoveHighlights();
        if (tutorial_.AcceptsDrag(lineCount))
            PreviewDrop(cells, lineCells, colorIndex);
    });
}

void GameControllerViredOdeza::FigureOnPointerUp(FigureController* figure) {
    const int slot = SlotOf(figure);
    if (slot < 0)
        return;
    UnhighlightTargets();

    const bool tutorial = tutorial_.IsRunning();
    std::vector<Vector2Int> cells;
    if (!AcceptsDrop(*figure) || !TryGetCoords(figure->bricks, cells)) {
        SendBack(*figure);
        return;  // the figure glides back to its slot
    }

    DropFigure(*figure, slot, cells);
    CheckLines();
    if (tutorial)
        tutorial_.FinishTutorialStep();
    SaveGameState();

    if (!tutorial_.IsRunning()) {
        if (AllSlotsEmpty())
            SpawnNewFigures();
    } else {
        tutorial_.StartNextTutorialStep();
    }
    SaveGame();
    if (!tutorial_.IsRunning())
        CheckGameOver();
}

bool GameControllerViredOdeza::AcceptsDrop(const FigureController& figure) const {
    return BlockPuzzleController::AcceptsDrop(figure) &&
           (!tutorial_.IsRunning() || tutorial_.IsDropAvailable());
}

void GameControllerViredOdeza::FigureOnPointerCancel(FigureController* figure) {
    if (SlotOf(figure) >= 0)
        SendBack(*figure);
}

void GameControllerViredOdeza::SendBack(FigureController& figure) {
    RemoveHighlights();
    if (tutorial_.IsRunning())
        tutorial_.RestartDemonstration(figure);
}

void GameControllerViredOdeza::CheckLines() {
    std::vector<Vector2Int> cells;
    const std::vector<CompleteLine> lines = GetCompleteLines(cells);
    GameStateViredOdeza& state = *gameState_;
    if (lines.empty()) {
        if (state.ComboLife() > 0) {
            state.SetComboLife(state.ComboLife() - 1);
            if (state.ComboLife() <= 0) {
                state.SetCombo(0);
                HideComboDisplay();
            }
        }
        state.SetScore(ClassicScoring::Add(state.Score(), CalculatedScore()));
        return;
    }

    RemoveLines(lines, cells);
    ScoreLines(static_cast<int>(lines.size()));
    CheckLogicLevel();
}

void GameControllerViredOdeza::ScoreLines(int lineCount) {
    GameStateViredOdeza& state = *gameState_;
    const bool tutorial = tutorial_.IsRunning();
    if (!tutorial) {
        AddCalculatedScore(ClassicScoring::LineClearPoints(lineCount, state.Combo()));
        state.SetCombo(ClassicScoring::Add(state.Combo(), 1));
    }
    state.SetScore(ClassicScoring::Add(state.Score(), CalculatedScore()));
    SoundController::PlaySFXSound(ClassicScoring::LineClearSoundName(state.Combo()));
    if (state.Combo() > state.BestCombo())
        state.SetBestCombo(state.Combo());
    state.SetComboLife(CommonValue::LIFE_COMBO);
    ShowScoreToastAt(state.Combo(), CalculatedScore());
    if (state.Combo() == 2)
        ShowComboDisplay();

    if (ClassicScoring::EarnsAllClearBonus(state.RemovedLine(), GetBlockCount())) {
        state.SetScore(ClassicScoring::Add(state.Score(), CommonValue::SCORE_SWIPE));
        Trigger(blockSequenceAnimator, kClearTrigger);
        SoundController::PlaySFXSound(CommonText::NAME_SFX_CLEAR_BOARD);
        GameEvents::LogAllClear(state.Score(), state.WaveCount());
    }
    if (!tutorial) {
        if (state.IsFirstStage() && state.RemovedLine() <= 0)
            GameEvents::LogFirstBreak(state.WaveCount());
        state.SetRemovedLine(ClassicScoring::Add(state.RemovedLine(), lineCount));
    }
}

void GameControllerViredOdeza::CountWave() {
    GameStateViredOdeza& state = *gameState_;
    state.SetWaveCount(ClassicScoring::Add(state.WaveCount(), 1));
    if (state.WaveCount() > state.BestWaveCount())
        state.SetBestWaveCount(state.WaveCount());
}

void GameControllerViredOdeza::CheckLogicLevel() {
    const GameStateViredOdeza& state = *gameState_;
    LogicLevelProgress progress;
    progress.logicLevel = state.LogicLevel();
    progress.score = state.Score();
    progress.topScore = state.TopScore();
    progress.waveCount = state.WaveCount();
    progress.bestWaveCount = state.BestWaveCount();
    progress.bestCombo = state.BestCombo();
    progress.highScoreTryCount = state.HighScoreTryCount();
    progress.isFirstStage = state.IsFirstStage();
    const LogicLevelDecision decision =
        PuzzleViredOdeza::CheckLogicLevel(progress, DifficultyTuningFrom(GameConfig::Current()));
    if (!decision.logLine.empty())
        Engine::Debug::Log(decision.logLine);
    gameState_->SetLogicLevel(decision.logicLevel);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

// The classic move, end to end: the drag preview, then the drop as the finger lets go: the
// figure's cells on the board (pointer -> figure -> controller), the pure drop on the model, and
// its outcome shown (bricks moved and removed, score, combo, effects, sounds, events), the
// snapshot, the next wave or lesson, one write of the record and the game-over check.
#include "analytics/GameEvents.h"
#include "classic/ClassicScoring.h"
#include "classic/ClassicTuning.h"
#include "classic/GameControllerViredOdeza.h"
#include "persistence/CommonText.h"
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
    const CompleteLines lines = LinesCompletedAt(cells);
    if (!tutorial_.IsRunning()) {
        PreviewDrop(*figure, cells, lines, colorIndex);
        return;
    }
    // A lesson shows only the drop it teaches.
    RemoveHighlights();
    if (tutorial_.AcceptsDrag(lines.Count()))
        PreviewDrop(*figure, cells, lines, colorIndex);
}

void GameControllerViredOdeza::FigureOnPointerUp(FigureController* figure) {
    const int slot = SlotOf(figure);
    if (slot < 0)
        return;
    UnhighlightTargets();

    std::vector<Vector2Int> cells;
    if (!AcceptsDrop(*figure) || !TryGetCoords(figure->bricks, cells) ||
        !TakeDrop(*figure, DropOnModel(slot, cells)))
        SendBack(*figure);  // the figure glides back to its slot
}

bool GameControllerViredOdeza::PlayMove(int slot, Vector2Int origin) {
    if (slot < 0 || slot >= static_cast<int>(figureControllers.size()))
        return false;
    FigureController& figure = *figureControllers[slot];
    DropOutcome outcome = DropOnModelAt(slot, origin);
    // The bricks that move onto the board are the figure's own: a tray record that does not
    // describe the figure in the slot is refused, as a release over it is.
    outcome.accepted =
        outcome.accepted && outcome.placedCount == static_cast<int>(figure.bricks.size());
    // A lesson judges the move as its preview judges a drag over the same cells.
    if (outcome.accepted && tutorial_.IsRunning() && !tutorial_.AcceptsDrag(outcome.LineCount()))
        return false;
    return TakeDrop(figure, outcome);
}

bool GameControllerViredOdeza::TakeDrop(FigureController& figure, const DropOutcome& outcome) {
    if (!outcome.accepted)
        return false;
    const bool tutorial = tutorial_.IsRunning();
    ShowDrop(figure, outcome);
    CheckLines(outcome);
    if (tutorial)
        tutorial_.FinishTutorialStep();
    PushSnapshot();

    if (!tutorial_.IsRunning()) {
        if (outcome.trayEmptied)
            SpawnNewFigures();
    } else {
        tutorial_.StartNextTutorialStep();
    }
    SaveMove(!tutorial_.IsRunning() && !AnyFigureFits() ? MoveEnd::Over : MoveEnd::Playing);
    return true;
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

void GameControllerViredOdeza::CheckLines(const DropOutcome& outcome) {
    GameStateViredOdeza& state = *gameState_;
    if (outcome.LineCount() == 0) {
        if (state.ComboLife() > 0) {
            state.SetComboLife(outcome.after.comboLife);
            if (outcome.comboBroken) {
                state.SetCombo(0);
                HideComboDisplay();
            }
        }
        state.SetScore(outcome.scoreAfterLines);
        return;
    }

    RemoveLines(outcome);
    ScoreLines(outcome);
    CheckLogicLevel();
}

void GameControllerViredOdeza::ScoreLines(const DropOutcome& outcome) {
    GameStateViredOdeza& state = *gameState_;
    const GameModel& after = outcome.after;
    const bool tutorial = tutorial_.IsRunning();
    SetCalculatedScore(outcome.movePoints);
    if (!tutorial)
        state.SetCombo(after.combo);
    state.SetScore(outcome.scoreAfterLines);
    SoundController::PlaySFXSound(ClassicScoring::LineClearSoundName(state.Combo()));
    if (after.bestCombo > state.BestCombo())
        state.SetBestCombo(after.bestCombo);
    state.SetComboLife(after.comboLife);
    ShowScoreToastAt(state.Combo(), CalculatedScore());
    if (state.Combo() == 2)
        ShowComboDisplay();

    if (outcome.allClearBonus > 0) {
        state.SetScore(after.score);
        Trigger(blockSequenceAnimator, kClearTrigger);
        SoundController::PlaySFXSound(CommonText::NAME_SFX_CLEAR_BOARD);
        GameEvents::LogAllClear(state.Score(), state.WaveCount());
    }
    if (!tutorial) {
        if (state.IsFirstStage() && state.RemovedLine() <= 0)
            GameEvents::LogFirstBreak(state.WaveCount());
        state.SetRemovedLine(after.removedLine);
    }
}

void GameControllerViredOdeza::CountWave() {
    GameStateViredOdeza& state = *gameState_;
    state.SetWaveCount(ClassicScoring::Add(state.WaveCount(), 1));
    if (state.WaveCount() > state.BestWaveCount())
        state.SetBestWaveCount(state.WaveCount());
}

// Copies the state into a plain record, lets the free function decide and stores its answer even
// when the level stays the same. An empty log line means there is nothing to report.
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

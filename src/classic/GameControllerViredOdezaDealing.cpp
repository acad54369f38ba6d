// Dealing waves (the rules are the spawner's) and raising the logic level.
#include "classic/ClassicTuning.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/ClassicScoring.h"
#include "spawning/LogicLevel.h"
#include "core/figures/SpawnFigure.h"
#include "persistence/GameConfig.h"
#include "platform/Log.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// Without slots it returns early, and no wave is counted.
void GameControllerViredOdeza::SpawnNewFigures() {
    spawner_.ClearFiguresCount();
    if (figureControllers.empty()) return;
    SpawnNewFiguresWithRule(-1);
    Trigger(configContainerAnimationController, kSpawnTrigger);
    GameStateViredOdeza& state = *gameState;
    // Counted after the deal, so the request carried the number of waves already dealt: 0 for the
    // first wave of a new game. Listeners to WaveDealt also still see the old count.
    state.SetWaveCount(ClassicScoring::Add(state.WaveCount(), 1));
    if (state.WaveCount() > state.BestWaveCount()) state.SetBestWaveCount(state.WaveCount());
}

void GameControllerViredOdeza::SpawnNewFiguresWithRule(int specificLevel) {
    // The tuning is read anew for each wave, so a changed configuration takes effect with the next
    // deal.
    spawner_.Tuning() = DifficultyTuningFrom(GameConfig::Current());
    DealRequest request;
    request.board = GetOccupancy();
    request.logicLevel = gameState->LogicLevel();
    request.specificLevel = specificLevel;
    request.slotCount = static_cast<int>(figureControllers.size());
    request.colorCount = Brick::CurrentTheme().GetColorCount(ColorType::BrickSprite);
    request.waveCount = gameState->WaveCount();
    const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(request);

    figures.assign(figureControllers.size(), 0);
    figureRotations.assign(figureControllers.size(), 0);
    for (std::size_t slot = 0; slot < figureControllers.size(); ++slot) {
        const DealtFigure& dealt = deal.figures[slot];
        FigureController& figure = *figureControllers[slot];
        // Leftover bricks go first, or the new figure would share its slot with the old one.
        figure.ClearAllBrick();
        SpawnFigure(figure, brickTemplate, dealt.rawIndex, dealt.rotation, dealt.brickNumber);
        // These two lists must match the bricks just built, because a saved tray is rebuilt from
        // shape and rotation.
        figures[slot] = dealt.rawIndex;
        figureRotations[slot] = dealt.rotation;
    }
    // Raised once all slots are filled, so listeners find the whole tray in place.
    WaveDealt.Invoke(deal);
}

void GameControllerViredOdeza::CheckLogicLevel() {
    const GameStateViredOdeza& state = *gameState;
    LogicLevelProgress progress;
    progress.logicLevel = state.LogicLevel();
    progress.score = state.Score();
    progress.topScore = state.TopScore();
    progress.waveCount = state.WaveCount();
    progress.bestWaveCount = state.BestWaveCount();
    progress.bestCombo = state.BestCombo();
    progress.highScoreTryCount = state.HighScoreTryCount();
    progress.isFirstStage = state.IsFirstStage();
    // The namespace has to be spelled out: inside the class the plain name finds this method and
    // not the free function that decides the level.
    const LogicLevelDecision decision =
        PuzzleViredOdeza::CheckLogicLevel(progress, DifficultyTuningFrom(GameConfig::Current()));
    if (!decision.logLine.empty()) Engine::Debug::Log(decision.logLine);
    gameState->SetLogicLevel(decision.logicLevel);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

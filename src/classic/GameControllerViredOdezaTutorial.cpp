// The three-step tutorial of the first game.
#include "analytics/GameEvents.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/FiguresViredOdeza.h"
#include "core/figures/SpawnFigure.h"
#include "platform/Random.h"
#include "platform/RectGeometry.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

void GameControllerViredOdeza::SpawnTutorialBricks(int step) {
    const TutorialBoard& board = FiguresViredOdeza::TutorialBoards().at(step);
    for (int i = 0; i < bricksCount.y; ++i) {
        for (int j = 0; j < bricksCount.x; ++j) {
            // A 0 in the table leaves the cell empty; other numbers go to the brick as they are.
            if (const int number = board.at(i).at(j); number != 0)
                SpawnBrick({j, bricksCount.x - 1 - i}, number);
        }
    }
}

void GameControllerViredOdeza::SpawnTutorialFigures(int step) {
    const TutorialFigureData& preset = FiguresViredOdeza::TutorialPresets().at(step);
    const std::size_t slots = preset.RawFigureIndices.size();
    // Both lists take the preset's length. A slot marked -1 keeps rotation 0 and gets no figure
    // and no demonstration.
    figures.assign(slots, 0);
    figureRotations.assign(slots, 0);
    const Engine::Vec2 target = GetWorldPositionFromBoardIndices(preset.TargetIndices);
    const double delay = step == 0 ? kFirstDemonstrationDelay : kDemonstrationDelay;
    for (std::size_t i = 0; i < slots; ++i) {
        const int raw = preset.RawFigureIndices[i];
        figures[i] = raw;
        if (raw == -1)
            continue;
        figureRotations[i] = preset.Rotations.at(i);
        FigureController& figure = *figureControllers.at(i);
        // The number is drawn from 1 up, since 0 stands for an empty cell in the lesson boards.
        SpawnFigure(figure, brickTemplate, raw, figureRotations[i],
                    Engine::Random::Range(1, MaxBrickNumber));
        figure.RegisterDemonstration(target, delay);
    }
    GameEvents::LogTutorialStart(step + 1);
}

// Turns a cell into the world position of its centre. The indices count y from the top, so with 8
// rows y 0 becomes row 7. With 8 columns, column 0 lies 4 bricks left of the middle, and the added
// half brick puts the centre at 3.5.
Engine::Vec2 GameControllerViredOdeza::GetWorldPositionFromBoardIndices(
    Engine::Vec2 boardPosition) const {
    const Engine::Vec2 size = GetWorldBrickSize();
    const Engine::Vec2 cell{boardPosition.x,
                            static_cast<float>(bricksCount.y) - 1 - boardPosition.y};
    const Engine::Vec2 fromMiddle = cell - Engine::Vec2{bricksCount.x / 2.0f, bricksCount.y / 2.0f};
    // Where the board is now: the window may have changed size since the game started.
    const Engine::Vec2 centre =
        fieldTransform ? Engine::RectGeometry::WorldPosition(*fieldTransform) : boardCenter;
    return centre + size * 0.5f + Engine::Vec2{size.x * fromMiddle.x, size.y * fromMiddle.y};
}

void GameControllerViredOdeza::RestartDemonstration(FigureController& figure) {
    // Uses the stored level as an index, so it may be called only while a lesson runs; SendBack
    // checks that first.
    const TutorialFigureData& preset =
        FiguresViredOdeza::TutorialPresets().at(gameState->TutorialLevel());
    figure.RegisterDemonstration(GetWorldPositionFromBoardIndices(preset.TargetIndices),
                                 kDemonstrationDelay);
}

void GameControllerViredOdeza::FinishTutorialStep() {
    const int step = gameState->TutorialLevel();
    GameEvents::LogTutorialEnd(step + 1);
    // The end is logged before the level moves on, while step still names the lesson just done.
    // After the last one, -1 marks the tutorial as over.
    gameState->SetTutorialLevel(step < kLastTutorialStep ? step + 1 : -1);
}

void GameControllerViredOdeza::StartNextTutorialStep() {
    // The level is read when the delay has passed, not when the call is made. The save inside is
    // needed because the one in FigureOnPointerUp stored the tray before these figures came; if
    // the game closes in between, ResumeWithEmptyTray starts the step again.
    MoveHelper::DelayedCall(*this, kNextTutorialStepDelay, [this] {
        SpawnTutorialBricks(gameState->TutorialLevel());
        SpawnTutorialFigures(gameState->TutorialLevel());
        SaveGame();
    });
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

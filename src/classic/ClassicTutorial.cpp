/*
 * Runs the tutorial lessons on top of the game controller. SpawnStep lays a lesson's bricks and
 * figures, AcceptsDrag judges each drag, FinishTutorialStep stores the next level, and
 * StartNextTutorialStep lays that lesson after a pause. The current lesson is read from the game
 * state each time and not copied here, so the new level has to be stored before the delayed spawn
 * runs.
 */
#include "classic/ClassicTutorial.h"

#include "analytics/GameEvents.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/FiguresViredOdeza.h"
#include "core/figures/MoveHelper.h"
#include "core/figures/SpawnFigure.h"
#include "platform/Random.h"
#include "platform/RectGeometry.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

bool ClassicTutorial::IsRunning() const {
    return Step() != kTutorialOver;
}

int ClassicTutorial::Step() const {
    return game_.ParsedGameState()->TutorialLevel();
}

bool ClassicTutorial::AcceptsDrag(int lineCount) {
    // The threshold is a minimum: with a threshold of 2, one line is refused and two or three are
    // accepted. The answer is kept for IsDropAvailable. The tutorial must be running, as level -1
    // has no preset.
    isDropAvailable_ =
        lineCount >= FiguresViredOdeza::TutorialPresets().at(Step()).LineCrashThreshold;
    return isDropAvailable_;
}

void ClassicTutorial::SpawnStep(int step) {
    SpawnTutorialBricks(step);
    SpawnTutorialFigures(step);
}

void ClassicTutorial::SpawnTutorialBricks(int step) {
    const TutorialBoard& board = FiguresViredOdeza::TutorialBoards().at(step);
    const Vector2Int size = game_.bricksCount;
    for (int i = 0; i < size.y; ++i) {
        for (int j = 0; j < size.x; ++j) {
            if (const int number = board.at(i).at(j); number != 0)
                game_.SpawnBrick({j, size.x - 1 - i}, number);
        }
    }
}

void ClassicTutorial::SpawnTutorialFigures(int step) {
    const TutorialFigureData& preset = FiguresViredOdeza::TutorialPresets().at(step);
    const std::size_t slots = preset.RawFigureIndices.size();
    game_.ResetTray(slots);
    // All figures of a lesson share one target, so it is worked out once before the loop.
    const Engine::Vec2 target = GetWorldPositionFromBoardIndices(preset.TargetIndices);
    const double delay = step == 0 ? kFirstDemonstrationDelay : kDemonstrationDelay;
    for (std::size_t i = 0; i < slots; ++i) {
        const int raw = preset.RawFigureIndices[i];
        // -1 marks a slot the lesson leaves empty: it is recorded in the tray, but no figure is
        // built and no demonstration starts.
        if (raw == -1) {
            game_.SetTraySlot(i, raw, 0);
            continue;
        }
        const float rotation = preset.Rotations.at(i);
        FigureController& figure = *game_.figureControllers.at(i);
        SpawnFigure(figure, game_.brickTemplate, raw, rotation,
                    Engine::Random::Range(1, GameControllerViredOdeza::MaxBrickNumber));
        game_.SetTraySlot(i, raw, rotation);
        figure.RegisterDemonstration(target, delay);
    }
    GameEvents::LogTutorialStart(step + 1);
}

Engine::Vec2 ClassicTutorial::GetWorldPositionFromBoardIndices(Engine::Vec2 boardPosition) const {
    const Engine::Vec2 size = game_.GetWorldBrickSize();
    const Vector2Int count = game_.bricksCount;
    // Presets count rows from the top, world y grows upwards. On an 8 x 8 board, position (2, 0)
    // becomes cell (2, 7), which is (-2, 3) bricks from the middle.
    const Engine::Vec2 cell{boardPosition.x, static_cast<float>(count.y) - 1 - boardPosition.y};
    const Engine::Vec2 fromMiddle = cell - Engine::Vec2{count.x / 2.0f, count.y / 2.0f};
    // Where the board is now: the window may have changed size since the game started.
    const Engine::Vec2 centre = game_.fieldTransform
                                    ? Engine::RectGeometry::WorldPosition(*game_.fieldTransform)
                                    : game_.BoardCenter();
    // The offset so far points at the cell's lower left corner; half a brick more reaches its
    // centre, so (-2, 3) ends at (-1.5, 3.5) bricks from the board's centre.
    return centre + size * 0.5f + Engine::Vec2{size.x * fromMiddle.x, size.y * fromMiddle.y};
}

void ClassicTutorial::RestartDemonstration(FigureController& figure) {
    const TutorialFigureData& preset = FiguresViredOdeza::TutorialPresets().at(Step());
    figure.RegisterDemonstration(GetWorldPositionFromBoardIndices(preset.TargetIndices),
                                 kDemonstrationDelay);
}

void ClassicTutorial::FinishTutorialStep() {
    const int step = Step();
    GameEvents::LogTutorialEnd(step + 1);
    // Levels run 0, 1, 2 and then -1.
    game_.ParsedGameState()->SetTutorialLevel(step < kLastTutorialStep ? step + 1 : kTutorialOver);
}

void ClassicTutorial::StartNextTutorialStep() {
    // Step() is read when the call fires, not when it is scheduled. Saving after the spawn stores
    // the new lesson's board and tray together.
    MoveHelper::DelayedCall(game_, kNextTutorialStepDelay, [this] {
        SpawnStep(Step());
        game_.SaveGame();
    });
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

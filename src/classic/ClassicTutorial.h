#pragma once
#include "platform/Math.h"

namespace PuzzleGame::Gameplay {
class FigureController;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

class GameControllerViredOdeza;

// The three lessons of the first classic game. Each lays a board and a tray of the lesson's
// figures with a hand that shows the drop; a figure may be dropped only where it clears the
// lesson's lines, and the next lesson follows a moment after a drop. The state's tutorial
// level is the lesson in progress, -1 once the tutorial is over.
class ClassicTutorial {
public:
    static constexpr int kLastTutorialStep = 2;
    static constexpr int kTutorialOver = -1;
    static constexpr double kNextTutorialStepDelay = 0.5;
    static constexpr double kFirstDemonstrationDelay = 1.0;
    static constexpr double kDemonstrationDelay = 0.2;

    explicit ClassicTutorial(GameControllerViredOdeza& game) : game_(game) {}

    static bool IsTutorialStep(int level) { return level >= 0 && level <= kLastTutorialStep; }

    bool IsRunning() const;
    int Step() const;
    // The figure held now may be dropped where it is (decided by the last drag preview).
    bool IsDropAvailable() const { return isDropAvailable_; }
    // A drag over the board that would complete `lineCount` lines: whether the lesson shows
    // the preview and allows the drop.
    bool AcceptsDrag(int lineCount);

    // Lays the board and the tray of lesson `step` and shows its drop.
    void SpawnStep(int step);
    void SpawnTutorialBricks(int step);
    void SpawnTutorialFigures(int step);
    // The figure went back to its slot: the hand shows the drop again.
    void RestartDemonstration(FigureController& figure);
    // A lesson's drop was made: the next lesson, or the end of the tutorial.
    void FinishTutorialStep();
    // The next lesson, after a short pause.
    void StartNextTutorialStep();
    // The world point of a board position given as (column, row counted from the top).
    Engine::Vec2 GetWorldPositionFromBoardIndices(Engine::Vec2 boardPosition) const;

private:
    GameControllerViredOdeza& game_;
    bool isDropAvailable_ = true;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

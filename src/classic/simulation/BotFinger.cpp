/*
 * Plays a bot's move through the same pointer calls a player's finger causes, so the game's own
 * drag and drop code decides whether it counts. Hold presses and drags, Release lets go and
 * reports the outcome, and Drop joins the two. The held figure and its first brick are remembered
 * between the calls.
 */
#include "classic/simulation/BotFinger.h"

#include <utility>

#include "classic/BlockPuzzleController.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

void BotFinger::RunFrame() {
    world_.RunFrame();
    ++framesRun_;
}

BotFinger::Result BotFinger::Drop(const Placement& move, const SlotShape& shape) {
    if (!Hold(move, shape))
        return Result::Refused;
    return Release();
}

bool BotFinger::Hold(const Placement& move, const SlotShape& shape) {
    FigureController& figure = *game_.figureControllers.at(move.slot);
    while (figure.IsHold())
        RunFrame();
    if (figure.bricks.empty())
        return false;

    const Brick& firstBrick = *figure.bricks.front();
    const Engine::Vec2 finger = figure.ScreenPointPlacing(
        firstBrick, game_.GetWorldBrickPosition(shape.FirstBrickCell(move.origin)));
    Engine::Object& first = *firstBrick.GetObject();
    figure.OnPointerDown(finger);
    figure.OnDrag(finger);
    held_ = &figure;
    heldFirstBrick_ = &first;
    heldFirstBrickAlive_ = first.Token();
    return true;
}

BotFinger::Result BotFinger::Release() {
    FigureController* figure = std::exchange(held_, nullptr);
    // The exchange above has already cleared held_, so a second Release is refused.
    if (!figure)
        return Result::Refused;
    figure->OnPointerUp();
    // A taken brick has either been destroyed with a cleared line or moved to another parent. The
    // expiry test must stand first, as the pointer may not be followed once the brick is gone.
    const bool taken =
        heldFirstBrickAlive_.expired() || heldFirstBrick_->Parent() != figure->GetObject();
    return taken ? Result::Accepted : Result::Refused;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

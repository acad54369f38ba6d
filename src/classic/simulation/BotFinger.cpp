#include "classic/simulation/BotFinger.h"

#include <utility>

#include "classic/GameControllerViredOdeza.h"
#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/World.h"
#include "platform/ui/Screen.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

Engine::Vec2 ScreenPointOf(Engine::Vec2 canvasPoint) {
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    return {canvasPoint.x * viewport.scaleFactor, viewport.screenHeight - canvasPoint.y * viewport.scaleFactor};
}

}  // namespace

void BotFinger::RunFrame() {
    world_.RunFrame();
    ++framesRun_;
}

BotFinger::Result BotFinger::Drop(const Placement& move, const SlotShape& shape) {
    if (!Hold(move, shape)) return Result::Refused;
    return Release();
}

bool BotFinger::Hold(const Placement& move, const SlotShape& shape) {
    FigureController& figure = *game_.figureControllers.at(move.slot);
    while (figure.IsHold()) RunFrame();
    if (figure.bricks.empty()) return false;

    Engine::Object& box = *figure.GetObject();
    Engine::Object& first = *figure.bricks.front()->GetObject();
    const Engine::Vec2 boxWorld = Engine::RectGeometry::WorldPosition(box);
    // The first brick's place in the box at the full size a held figure takes.
    const Engine::Vec2 firstFromBox = (Engine::RectGeometry::WorldPosition(first) - boxWorld) / box.Rect().scale.x;
    const Vector2Int cell = shape.FirstBrickCell(move.origin);
    const Engine::Vec2 cellWorld = game_.GetWorldBrickPosition(cell);
    const Engine::Vec2 boxTarget = box.Rect().anchoredPosition + (cellWorld - firstFromBox - boxWorld);

    // A press at `probe` would put the box at `probed`; the finger goes where the box ends up
    // on the target instead.
    const Engine::Vec2 probe = ScreenPointOf(boxWorld);
    const Engine::Vec2 probed = figure.ScreenPointToAnchoredPosition(probe) + Engine::Vec2{0, figure.verticalOffset};
    const Engine::Vec2 finger = ScreenPointOf(boxWorld + (boxTarget - probed));

    figure.OnPointerDown(finger);
    RunFrame();  // the held figure follows the finger in its frame
    figure.OnDrag(finger);
    held_ = &figure;
    heldFirstBrick_ = &first;
    heldFirstBrickAlive_ = first.Token();
    return true;
}

BotFinger::Result BotFinger::Release() {
    FigureController* figure = std::exchange(held_, nullptr);
    if (!figure) return Result::Refused;
    figure->OnPointerUp();
    const bool taken = heldFirstBrickAlive_.expired() || heldFirstBrick_->Parent() != figure->GetObject();
    return taken ? Result::Accepted : Result::Refused;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

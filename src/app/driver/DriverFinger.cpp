#include "app/driver/DriverFinger.h"

#include <algorithm>

#include "app/driver/DriverProtocol.h"
#include "classic/GameControllerViredOdeza.h"
#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace App {
namespace {

constexpr int kPointer = 0;
// A held figure glides to the finger in a tenth of a second; this lets it arrive.
constexpr int kSettleFrames = 12;
constexpr int kAimPasses = 3;
// A fraction of a screen point: far too little to move the figure to another cell.
constexpr float kNudge = 0.25f;
// A figure let go glides home before it can be picked up again.
constexpr int kMaxGlideFrames = 120;

// Canvas units (y up) to screen points (y down), for a difference of positions.
Engine::Vec2 CanvasDeltaToScreen(Engine::Vec2 delta) {
    const float scale = Engine::UI::Screen::Viewport().scaleFactor;
    return {delta.x * scale, -delta.y * scale};
}

}  // namespace

void DriverFinger::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world_.RunFrame();
}

void DriverFinger::MoveTo(Engine::Vec2 screenPoint) {
    pointer_ = screenPoint;
    events_.QueuePointerMove(kPointer, screenPoint);
    RunFrames(kSettleFrames);
}

void DriverFinger::Drag(GameView::ClassicGame& game, int slot, int x, int y) {
    if (held_) throw CommandError{"a figure is already held; send release first"};
    if (slot < 0 || slot >= static_cast<int>(game.figureControllers.size())) {
        throw CommandError{"no tray slot " + std::to_string(slot)};
    }
    GameView::FigureController& figure = *game.figureControllers[slot];
    for (int i = 0; i < kMaxGlideFrames && figure.IsHold(); ++i) world_.RunFrame();
    if (figure.bricks.empty()) throw CommandError{"tray slot " + std::to_string(slot) + " is empty"};

    const std::vector<GameView::Vector2Int> cells = GameView::FigureCells(figure);
    const auto anchor = std::find(cells.begin(), cells.end(), GameView::Vector2Int{0, 0});
    Engine::Object& brick = *figure.bricks[anchor - cells.begin()]->GetObject();
    const Engine::Vec2 target = game.GetWorldBrickPosition({x, y});

    pointer_ = Engine::UI::ScreenCenterOf(*figure.GetObject());
    events_.QueuePointerDown(kPointer, pointer_);
    RunFrames(1);
    // The held figure's place follows the finger linearly; aim, look where the brick landed,
    // and correct by what is left.
    MoveTo(pointer_);
    for (int pass = 0; pass < kAimPasses; ++pass) {
        const Engine::Vec2 miss = target - Engine::RectGeometry::WorldPosition(brick);
        if (std::abs(miss.x) < 0.5f && std::abs(miss.y) < 0.5f) break;
        MoveTo(pointer_ + CanvasDeltaToScreen(miss));
    }
    // The game reads the figure's place when the finger moves, before the figure follows it, so
    // the last move saw the figure one step behind. A nudge away and back lets the game see it
    // where it now lies, as a hand's tremble would.
    const Engine::Vec2 aimed = pointer_;
    MoveTo(aimed + Engine::Vec2{kNudge, 0});
    MoveTo(aimed);
    held_ = &figure;
    heldBrick_ = &brick;
    heldBrickAlive_ = brick.Token();
}

bool DriverFinger::Release() {
    if (!held_) throw CommandError{"no figure is held; send drag first"};
    GameView::FigureController* figure = std::exchange(held_, nullptr);
    events_.QueuePointerUp(kPointer, pointer_);
    RunFrames(1);
    // Taken bricks leave the figure for the board (or vanish with a cleared line).
    return heldBrickAlive_.expired() || heldBrick_->Parent() != figure->GetObject();
}

void DriverFinger::Click(const Engine::Object& object) {
    const Engine::Vec2 point = Engine::UI::ScreenCenterOf(object);
    events_.QueuePointerDown(kPointer, point);
    events_.QueuePointerUp(kPointer, point);
    RunFrames(1);
}

void DriverFinger::Key(const std::string& name) {
    events_.QueueKeyDown(name);
    RunFrames(1);
}

}  // namespace App

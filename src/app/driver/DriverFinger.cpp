#include "app/driver/DriverFinger.h"

#include <algorithm>

#include "app/driver/DriverProtocol.h"
#include "classic/GameControllerViredOdeza.h"
#include "platform/Object.h"
#include "platform/ui/Layout.h"

namespace App {
namespace {

constexpr int kPointer = 0;
// A held figure glides to the finger in a tenth of a second; this lets it arrive.
constexpr int kSettleFrames = 12;
// A fraction of a screen point: far too little to move the figure to another cell.
constexpr float kNudge = 0.25f;
// A figure let go glides home before it can be picked up again.
constexpr int kMaxGlideFrames = 120;

}  // namespace

void DriverFinger::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world_.RunFrame();
}

void DriverFinger::MoveTo(Engine::Vec2 screenPoint) {
    pointer_ = screenPoint;
    events_.QueuePointerMove(kPointer, screenPoint);
    RunFrames(kSettleFrames);
}

void DriverFinger::Drag(GameView::BoardGame& game, int slot, int x, int y) {
    if (held_) throw CommandError{"a figure is already held; send release first"};
    if (slot < 0 || slot >= static_cast<int>(game.figureControllers.size())) {
        throw CommandError{"no tray slot " + std::to_string(slot)};
    }
    GameView::FigureController& figure = *game.figureControllers[slot];
    for (int i = 0; i < kMaxGlideFrames && figure.IsHold(); ++i) world_.RunFrame();
    if (figure.bricks.empty()) throw CommandError{"tray slot " + std::to_string(slot) + " is empty"};

    const std::vector<GameView::Vector2Int> cells = figure.ShapeCells();
    const auto anchor = std::find(cells.begin(), cells.end(), GameView::Vector2Int{0, 0});
    const PuzzleGame::Gameplay::Brick& anchorBrick = *figure.bricks[anchor - cells.begin()];
    Engine::Object& brick = *anchorBrick.GetObject();

    pointer_ = Engine::UI::ScreenCenterOf(*figure.GetObject());
    events_.QueuePointerDown(kPointer, pointer_);
    RunFrames(1);
    // The game reads the figure's place when the finger moves, before the figure follows it, so
    // a single move would show it the figure one step behind. A nudge away and back lets the game
    // see it where it now lies, as a hand's tremble would.
    const Engine::Vec2 aimed = figure.ScreenPointPlacing(anchorBrick, game.GetWorldBrickPosition({x, y}));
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

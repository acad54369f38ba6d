/*
 * Plays pointer and key input into the event system and runs the frames that deliver it. The
 * finger remembers its last point and whether it is down, which lets Drag leave a figure held
 * across commands until Release lets it go at that same point. Down, Move and Up are the single
 * steps; Drag and Release are built on them and refuse to run in the wrong order.
 */
#include "app/driver/DriverFinger.h"

#include <string_view>

#include "app/driver/DriverProtocol.h"
#include "classic/GameControllerViredOdeza.h"
#include "platform/Object.h"
#include "platform/ui/Layout.h"

namespace App {
namespace {

constexpr int kPointer = Engine::UI::EventSystem::kMousePointer;
// A figure let go glides home before it can be picked up again.
constexpr int kMaxGlideFrames = 120;

}  // namespace

void DriverFinger::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        world_.RunFrame();
}

void DriverFinger::Down(Engine::Vec2 point) {
    pointer_ = point;
    down_ = true;
    events_.QueuePointerDown(kPointer, point);
    RunFrames(1);
}

void DriverFinger::Move(Engine::Vec2 point) {
    pointer_ = point;
    events_.QueuePointerMove(kPointer, point);
    RunFrames(1);
}

Landing DriverFinger::Up(Engine::Vec2 point, GameView::BoardGame* game) {
    pointer_ = point;
    down_ = false;
    // The watch is made before the frame that delivers the release and read after it, so that
    // frame's landing falls between the two.
    const LandingWatch watch(game);
    events_.QueuePointerUp(kPointer, point);
    RunFrames(1);
    return watch.Result();
}

void DriverFinger::Drag(GameView::BoardGame& game, int slot, int x, int y) {
    // Checked before anything is queued, so a refused drag leaves the held figure where it is.
    if (down_)
        throw CommandError{"a figure is already held; send release first"};
    if (slot < 0 || slot >= static_cast<int>(game.figureControllers.size())) {
        throw CommandError{"no tray slot " + std::to_string(slot)};
    }
    GameView::FigureController& figure = *game.figureControllers[slot];
    // Stops as soon as the figure is no longer held and gives up waiting after 120 frames, so a
    // figure that never settles cannot hang the driver.
    for (int i = 0; i < kMaxGlideFrames && figure.IsHold(); ++i)
        world_.RunFrame();
    // Looked at only after the wait, and needed before the front() calls below, which require at
    // least one brick.
    if (figure.bricks.empty())
        throw CommandError{"tray slot " + std::to_string(slot) + " is empty"};

    Down(Engine::UI::ScreenCenterOf(*figure.GetObject()));
    // Aimed by its first brick, whose cell in the shape may be anything but (0, 0).
    const GameView::Vector2Int cell = figure.ShapeCells().front();
    // With x 3, y 4 and a first cell of (1, 0), the first brick is aimed at board cell (4, 4),
    // which puts the shape's own (0, 0) over (3, 4).
    Move(figure.ScreenPointPlacing(*figure.bricks.front(),
                                   game.GetWorldBrickPosition({x + cell.x, y + cell.y})));
}

Landing DriverFinger::Release(GameView::BoardGame* game) {
    if (!down_)
        throw CommandError{"no figure is held; send drag first"};
    return Up(pointer_, game);
}

void DriverFinger::Click(const Engine::Object& object) {
    pointer_ = Engine::UI::ScreenCenterOf(object);
    // The click ends with the pointer up, so a later Release is refused until something is pressed
    // again.
    down_ = false;
    // Press and release are queued together and delivered by the same single frame.
    events_.QueuePointerDown(kPointer, pointer_);
    events_.QueuePointerUp(kPointer, pointer_);
    RunFrames(1);
}

void DriverFinger::Key(const std::string& name) {
    // A shortcut ("Ctrl+Q") is played as a hand plays it: Ctrl held over the key, let go after.
    constexpr std::string_view kControl = "Ctrl+";
    if (name.starts_with(kControl)) {
        // "Ctrl+Q" leaves "Q", queued after the modifier so that Ctrl is already down when it
        // arrives.
        const std::string key = name.substr(kControl.size());
        events_.QueueKeyDown("Left Ctrl");
        events_.QueueKeyDown(key);
        RunFrames(1);
        events_.QueueKeyUp(key);
        events_.QueueKeyUp("Left Ctrl");
        return;
    }
    events_.QueueKeyDown(name);
    RunFrames(1);
}

}  // namespace App

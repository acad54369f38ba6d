#pragma once
#include <string>

#include "app/driver/GameView.h"
#include "app/driver/LandingWatch.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"

namespace App {

// The driver's finger: presses, moves and releases through the event system, as the mouse
// does, one event a frame, and runs the frames that deliver them. Points are screen points of
// the presented frame.
class DriverFinger {
public:
    DriverFinger(Engine::World& world, Engine::UI::EventSystem& events)
        : world_(world), events_(events) {}

    // One pointer event at `point`, and the frame that delivers it. A release reports where
    // the bricks of the game's figure it let go (if any) landed.
    void Down(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    Landing Up(Engine::Vec2 point, GameView::BoardGame* game);
    bool IsDown() const { return down_; }

    // Presses on the slot's figure and moves it, in one move, to where its shape's cells lie
    // over the board cells (x, y) + `cells` (off the board allowed). Throws a CommandError for
    // an empty slot or while the pointer is down.
    void Drag(GameView::BoardGame& game, int slot, int x, int y);
    // Lets go where the pointer is. Throws a CommandError when it is not down.
    Landing Release(GameView::BoardGame* game);
    // A press and release on the middle of the object.
    void Click(const Engine::Object& object);
    void Key(const std::string& name);

private:
    void RunFrames(int count);

    Engine::World& world_;
    Engine::UI::EventSystem& events_;
    bool down_ = false;
    Engine::Vec2 pointer_;
};

}  // namespace App

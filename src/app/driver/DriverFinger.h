#pragma once
#include <string>

#include "app/driver/GameView.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"

namespace App {

// The driver's finger: presses, drags and releases through the event system, as the mouse
// does, and runs the frames that deliver them.
class DriverFinger {
public:
    DriverFinger(Engine::World& world, Engine::UI::EventSystem& events) : world_(world), events_(events) {}

    // Presses on the slot's figure and moves until the brick at cell (0, 0) of its shape lies
    // over board cell (x, y) (off the board allowed). Throws a CommandError for an empty slot
    // or while another figure is held.
    void Drag(GameView::BoardGame& game, int slot, int x, int y);
    // Lets the held figure go; true when its bricks went onto the board.
    bool Release();
    // A press and release on the middle of the object.
    void Click(const Engine::Object& object);
    void Key(const std::string& name);

private:
    void MoveTo(Engine::Vec2 screenPoint);
    void RunFrames(int count);

    Engine::World& world_;
    Engine::UI::EventSystem& events_;
    GameView::FigureController* held_ = nullptr;
    Engine::Object* heldBrick_ = nullptr;
    std::weak_ptr<const void> heldBrickAlive_;
    Engine::Vec2 pointer_;
};

}  // namespace App

#pragma once
#include "classic/simulation/BotPolicy.h"

namespace Engine {
class World;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

class GameControllerViredOdeza;

// Makes a move the way a finger does: presses on the slot's figure at the point that brings
// it over the target cells, lets a frame move it there, drags once (the drop preview) and
// releases. Runs frames first while the figure still glides back from its last release.
// Relies on the tray being neither scaled nor turned on the screen.
class BotFinger {
public:
    enum class Result { Accepted, Refused };

    BotFinger(Engine::World& world, GameControllerViredOdeza& game) : world_(world), game_(game) {}

    Result Drop(const Placement& move, const SlotShape& shape);
    int FramesRun() const { return framesRun_; }

private:
    void RunFrame();

    Engine::World& world_;
    GameControllerViredOdeza& game_;
    int framesRun_ = 0;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

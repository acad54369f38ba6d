#pragma once
#include <memory>

#include "classic/simulation/BotPolicy.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace PuzzleGame::Gameplay {
class FigureController;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

class BlockPuzzleController;

// Makes a move the way a finger does: presses on the slot's figure at the point that brings
// it over the target cells, drags once there (the drop preview) and releases. Runs frames first
// while the figure still glides back from its last release. Relies on the tray being neither scaled
// nor turned on the screen.
class BotFinger {
public:
    enum class Result { Accepted, Refused };

    BotFinger(Engine::World& world, BlockPuzzleController& game) : world_(world), game_(game) {}

    // Hold and Release.
    Result Drop(const Placement& move, const SlotShape& shape);
    // Picks the figure up and holds it over the move's cells (the drop preview shows); false
    // when the slot is empty.
    bool Hold(const Placement& move, const SlotShape& shape);
    // Lets the held figure go; Accepted when the game took its bricks.
    Result Release();
    int FramesRun() const { return framesRun_; }

private:
    void RunFrame();

    Engine::World& world_;
    BlockPuzzleController& game_;
    FigureController* held_ = nullptr;
    Engine::Object* heldFirstBrick_ = nullptr;
    std::weak_ptr<const void> heldFirstBrickAlive_;
    int framesRun_ = 0;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

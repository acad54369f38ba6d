#pragma once
#include "core/bricks/NumberedBrick.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace Engine {
class Object;
}

namespace PuzzleGame::Gameplay {

// The template of board and figure bricks. Its pivot is part of it, because cell positions are
// computed from the pivot before any brick exists.
struct BrickTemplate {
    Engine::Template prefab;  // builds an object with a NumberedBrick
    Engine::Vec2 pivot{0.5f, 0.5f};

    // A new brick under `parent`, with the template's pivot. Throws std::logic_error when the
    // template makes no NumberedBrick.
    NumberedBrick* Instantiate(Engine::Object* parent) const;
};

}  // namespace PuzzleGame::Gameplay

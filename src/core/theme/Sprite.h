#pragma once
#include <string>

namespace PuzzleGame::Gameplay {

// A reference to a piece of art by name; the renderer draws what the name stands for.
struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};

}  // namespace PuzzleGame::Gameplay

#pragma once
#include <string>

// One playable game: its name is the game id under which the game's state is saved, and
// `gameTemplate` names the template from which the in-game flow builds the game's controller.
struct GamePreset {
    std::string name;
    std::string gameTemplate;

    bool operator==(const GamePreset&) const = default;
};

#pragma once
#include "platform/Json.h"

// What the automation driver reads off a running adventure level, in the protocol's shapes.
namespace App::AdventureView {

// {"pack", "index", "questType", "difficulty", "maxHiddenCount", "isHardMode"} of the level
// being played; null outside an adventure level.
Engine::Json Level();
// The live quests, [{"targetIndex", "requireCount"}, ...]; null outside an adventure level.
Engine::Json Quests();
// The tiles of the pack map while the pack popup or the cleared level's result shows it, row
// by row from the picture's first row: "empty", "coloured" or "hole"; null otherwise.
Engine::Json Map();

}  // namespace App::AdventureView

#pragma once
#include "platform/Json.h"

// What the automation driver reads off a running adventure level, in the protocol's shapes.
namespace App::AdventureView {

// {"pack", "index", "questType", "difficulty", "maxHiddenCount", "isHardMode"} of the level
// being played; null outside an adventure level.
Engine::Json Level();
// The live quests, [{"targetIndex", "requireCount"}, ...]; null outside an adventure level.
Engine::Json Quests();

}  // namespace App::AdventureView

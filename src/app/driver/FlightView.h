#pragma once
#include "platform/Json.h"

// What the automation driver reads off the flying icons and the rows they fly to, in screen
// points (top-left origin, y down).
namespace App::FlightView {

// Every icon in the air: {"icon", "sprite", "position": [x, y], "target": [x, y]}, where
// "icon" is its place in the scene's pool; empty without a pool.
Engine::Json Flights();
// The rows of the collect goal over the board while it shows: {"sprite", "screen": [x, y],
// "effect"}, "screen" where icons land and "effect" whether its collect burst is playing;
// null otherwise.
Engine::Json CollectRows();

}  // namespace App::FlightView

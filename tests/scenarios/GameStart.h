#pragma once
#include "DriverProcess.h"

namespace Scenario {

// Starts the program and, for a returning player, whom the boot takes to the main scene,
// presses the classic play button there as a player would. Returns the state once the classic
// game has laid its board; fails the calling test when it does not.
Engine::Json StartClassicGame(DriverProcess& driver);

}  // namespace Scenario

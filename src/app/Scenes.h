#pragma once
#include "platform/World.h"

namespace App {

// Registers the builder of every scene of the game with the world, under the scene names of
// CommonText.
void RegisterScenes(Engine::World& world);

}  // namespace App

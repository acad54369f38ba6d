#pragma once
#include "platform/Scene.h"

namespace App {

inline constexpr const char* kBootSceneName = "Boot Scene";

// Builds the boot scene, the first of every start: the persistent carrier of the process's
// services, the splash (the game's name, a row of bricks, the boot's progress bar and caption)
// and the controller that runs the boot.
void BuildBootScene(Engine::Scene& scene);

}  // namespace App

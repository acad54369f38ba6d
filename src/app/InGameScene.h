#pragma once
#include "platform/Scene.h"

namespace App {

// Builds "In Game Scene": the background, the game canvas with the mode panels (the classic
// panel carries the top bar), the field blocker, the popup canvas with its controller, the
// flying icons' pool above them, and the in-game controller, which creates the game of the
// current mode when the scene wakes.
void BuildInGameScene(Engine::Scene& scene);

// Files what the scene draws on once per process: the game templates by preset and the popup
// templates by type.
void RegisterInGameContent();

}  // namespace App

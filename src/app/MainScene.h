#pragma once
#include "platform/Scene.h"

namespace App {

// Builds "Main Scene": the game's name over a row of bricks, the classic play button, the
// adventure entry (its play button, the live pack's time left, the red and new badges) or, in
// its place, the coming-soon panel, a popup layer, and the controller that runs them.
void BuildMainScene(Engine::Scene& scene);

}  // namespace App

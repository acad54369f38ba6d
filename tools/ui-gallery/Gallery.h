#pragma once
#include "platform/World.h"

namespace Gallery {

// Builds the gallery scene in the world: every brick colour, the board pieces and effects,
// icons, and each control in its states, on the 1080 x 1920 reference canvas.
void Build(Engine::World& world);

}  // namespace Gallery

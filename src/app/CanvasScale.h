#pragma once
#include "platform/ui/Presentation.h"

namespace App {

// The game's canvas: the 1080 x 1920 reference layout, scaled so all of it fits the screen.
Engine::UI::CanvasScaler GameCanvasScaler();

}  // namespace App

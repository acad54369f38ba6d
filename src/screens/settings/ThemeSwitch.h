#pragma once
#include "platform/Math.h"

namespace Engine {
class Object;
}
class ToggleButton;

// The settings row that turns the colour-blind theme on and off: its symbols on every brick
// and its clearer colours show at once, and the choice is stored for the next start.
namespace ThemeSwitch {

// Builds the row on the settings panel, centred at `position`.
ToggleButton& Add(Engine::Object& panel, Engine::Vec2 position);
// On while the colour-blind theme is the current one; turning it on or off chooses that theme
// or the default one.
void Init(ToggleButton& toggle);

}  // namespace ThemeSwitch

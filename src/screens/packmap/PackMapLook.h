#pragma once
#include "platform/Math.h"

namespace Engine {
class Object;
}
class MapDisplayControl;

// The make of the pack map, shared by the pack popup and the cleared level's result.
namespace PackMapLook {

// A plate of `size` with the picture fitted inside it; one tile made, more copied as needed.
MapDisplayControl& AddMapDisplay(Engine::Object& parent, Engine::Vec2 size, Engine::Vec2 position);

}  // namespace PackMapLook

#pragma once
#include "platform/Math.h"
#include "platform/Object.h"

// World-space questions about rectangle transforms, for game code that thinks in positions
// rather than layouts. "World" is canvas units of the current screen, y pointing up.
namespace Engine::RectGeometry {

// The rectangle's size in its own units (before its scale).
Vec2 Size(const Object& object);
// Where the object's pivot lies.
Vec2 WorldPosition(const Object& object);
// The anchored position that puts the object's pivot at `world`.
Vec2 AnchoredPositionAt(const Object& object, Vec2 world);
// Moves the object (through its anchored position) so that its pivot lies at `world`.
void SetWorldPosition(Object& object, Vec2 world);
// The anchored position that would put the object's pivot under a screen point (window points,
// y down).
Vec2 AnchoredPositionFor(const Object& object, Vec2 screenPoint);
// The screen point under the object's pivot were its anchored position `anchored`: the inverse
// of AnchoredPositionFor.
Vec2 ScreenPointFor(const Object& object, Vec2 anchored);
// The corners of the rectangle, as placed in the world.
Vec2 WorldBottomLeft(const Object& object);
Vec2 WorldTopRight(const Object& object);

}  // namespace Engine::RectGeometry

#pragma once
#include "platform/Math.h"

namespace Engine {
class Object;
}

// Positions of objects on the canvas ("world" positions), on the current screen.
namespace PuzzleGame::Gameplay::CanvasPoints {

// Where the object's pivot is.
Engine::Vec2 WorldPosition(const Engine::Object& object);
// The corners of its rectangle (of the unturned rectangle: lowest and highest corner).
Engine::Vec2 WorldBottomLeft(const Engine::Object& object);
Engine::Vec2 WorldTopRight(const Engine::Object& object);
// The size of its rectangle in its own units.
Engine::Vec2 RectSize(const Engine::Object& object);
// The anchored position that puts the object's pivot on `canvasPoint`.
Engine::Vec2 AnchoredPositionFor(const Engine::Object& object, Engine::Vec2 canvasPoint);
void SetWorldPosition(Engine::Object& object, Engine::Vec2 canvasPoint);

}  // namespace PuzzleGame::Gameplay::CanvasPoints

/*
 * Translates between objects' own layout rectangles and points on the canvas. Each query asks for
 * the layout anew, and SetWorldPosition moves an object by storing what AnchoredPositionFor works
 * out.
 */
#include "core/CanvasPoints.h"

#include "platform/Object.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace PuzzleGame::Gameplay::CanvasPoints {
namespace {

// An object without a parent is measured against the canvas of the whole viewport.
Engine::UI::RectLayout ParentLayout(const Engine::Object& object) {
    return object.Parent() ? Engine::UI::LayoutOf(*object.Parent())
                           : Engine::UI::CanvasLayout(Engine::UI::Screen::Viewport());
}

}  // namespace

Engine::Vec2 WorldPosition(const Engine::Object& object) { return Engine::UI::LayoutOf(object).ToCanvas({}); }

Engine::Vec2 WorldBottomLeft(const Engine::Object& object) {
    const Engine::UI::RectLayout layout = Engine::UI::LayoutOf(object);
    return layout.ToCanvas({layout.local.x, layout.local.y});
}

Engine::Vec2 WorldTopRight(const Engine::Object& object) {
    const Engine::UI::RectLayout layout = Engine::UI::LayoutOf(object);
    return layout.ToCanvas({layout.local.x + layout.local.width, layout.local.y + layout.local.height});
}

Engine::Vec2 RectSize(const Engine::Object& object) {
    const Engine::UI::RectLayout layout = Engine::UI::LayoutOf(object);
    return {layout.local.width, layout.local.height};
}

Engine::Vec2 AnchoredPositionFor(const Engine::Object& object, Engine::Vec2 canvasPoint) {
    const Engine::UI::RectLayout parent = ParentLayout(object);
    // Both points go into the parent's local space, so only their difference matters and the
    // anchors need not be known: with the pivot at x = 10 and the target at x = 25,
    // anchoredPosition.x grows by 15.
    const Engine::Vec2 current = parent.ToLocal(WorldPosition(object));
    return object.Rect().anchoredPosition + (parent.ToLocal(canvasPoint) - current);
}

void SetWorldPosition(Engine::Object& object, Engine::Vec2 canvasPoint) {
    object.Rect().anchoredPosition = AnchoredPositionFor(object, canvasPoint);
}

}  // namespace PuzzleGame::Gameplay::CanvasPoints

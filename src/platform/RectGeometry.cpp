/*
 * Converts between anchored positions, canvas positions and screen points by running the user
 * interface's own layout code. Forward questions apply an object's layout to a local point, where
 * {0, 0} is the pivot. The reverse goes through AnchoredPositionAt, which SetWorldPosition and
 * AnchoredPositionFor both build on.
 */
#include "platform/RectGeometry.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace Engine::RectGeometry {
namespace {

UI::RectLayout ParentLayout(const Object& object, const UI::CanvasViewport& viewport) {
    // A root object has no parent rectangle, so the canvas itself stands in.
    if (object.Parent())
        return UI::LayoutOf(*object.Parent(), viewport);
    return UI::CanvasLayout(viewport);
}

}  // namespace

// Undoes the parent's map, then the anchors' reference point.
Vec2 AnchoredPositionAt(const Object& object, Vec2 world) {
    const UI::CanvasViewport& viewport = UI::Screen::Viewport();
    const UI::RectLayout parent = ParentLayout(object, viewport);
    RectTransform atReference = object.Rect();
    // Laid out on a copy with a zero offset, the pivot lands on the anchors' reference point.
    atReference.anchoredPosition = {};
    const Vec2 reference = UI::ChildLayout(parent, atReference).toCanvas.Apply({0, 0});
    const UI::Affine2D toParent = parent.toCanvas.Inverse();
    // Both points go into the parent's space, so its shift cancels and its scale is undone. If the
    // parent maps x to 2x + 100, world 140 and reference 120 become 20 and 10, so the anchored x
    // is 10.
    return toParent.Apply(world) - toParent.Apply(reference);
}

Vec2 Size(const Object& object) {
    const Rect local = UI::LocalRectOf(object, UI::Screen::Viewport());
    return {local.width, local.height};
}

Vec2 WorldPosition(const Object& object) {
    return UI::LayoutOf(object).ToCanvas({0, 0});
}

void SetWorldPosition(Object& object, Vec2 world) {
    object.Rect().anchoredPosition = AnchoredPositionAt(object, world);
}

Vec2 AnchoredPositionFor(const Object& object, Vec2 screenPoint) {
    return AnchoredPositionAt(object, UI::Screen::Viewport().ScreenToCanvas(screenPoint));
}

Vec2 ScreenPointFor(const Object& object, Vec2 anchored) {
    const UI::CanvasViewport& viewport = UI::Screen::Viewport();
    // A copy, so asking about a position does not move the object.
    RectTransform placed = object.Rect();
    placed.anchoredPosition = anchored;
    return viewport.CanvasToScreen(
        UI::ChildLayout(ParentLayout(object, viewport), placed).ToCanvas({0, 0}));
}

Vec2 WorldBottomLeft(const Object& object) {
    const UI::RectLayout layout = UI::LayoutOf(object);
    return layout.ToCanvas({layout.local.x, layout.local.y});
}

Vec2 WorldTopRight(const Object& object) {
    const UI::RectLayout layout = UI::LayoutOf(object);
    return layout.ToCanvas(
        {layout.local.x + layout.local.width, layout.local.y + layout.local.height});
}

}  // namespace Engine::RectGeometry

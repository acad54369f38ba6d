#pragma once
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Geometry.h"

namespace Engine::UI {

// Where an object's rectangle lies: its rectangle in its own space (the pivot at the origin,
// before its scale and rotation) and the map from that space to canvas units.
struct RectLayout {
    Rect local;
    Affine2D toCanvas;

    Vec2 ToCanvas(Vec2 localPoint) const { return toCanvas.Apply(localPoint); }
    Vec2 ToLocal(Vec2 canvasPoint) const { return toCanvas.Inverse().Apply(canvasPoint); }
    bool Contains(Vec2 canvasPoint) const { return local.Contains(ToLocal(canvasPoint)); }
    Vec2 CanvasCenter() const;
    // The smallest upright canvas rectangle holding the (possibly turned) rectangle.
    Rect CanvasBounds() const;
    bool operator==(const RectLayout&) const = default;
};

// The canvas itself: the screen in canvas units.
RectLayout CanvasLayout(const CanvasViewport& viewport);

// The layout of a rectangle transform inside its parent's layout: anchors are fractions of the
// parent's rectangle, the anchored position moves the pivot from the anchors' reference point,
// the size delta adds to the anchors' span.
RectLayout ChildLayout(const RectLayout& parent, const RectTransform& transform);

// The layout of a root object. A root carrying a Canvas always covers the whole screen.
RectLayout RootLayout(const Object& root, const CanvasViewport& viewport);

// The layout of any object, through its parents, on the given (default: the current) screen.
RectLayout LayoutOf(const Object& object, const CanvasViewport& viewport);
RectLayout LayoutOf(const Object& object);
// Only the `local` part of LayoutOf: the rectangle without the maps, cheaper to work out.
Rect LocalRectOf(const Object& object, const CanvasViewport& viewport);

// A screen point (points of the window, y down) in the object's own space, pivot at the origin.
Vec2 ScreenPointToLocalPoint(const Object& object, Vec2 screenPoint);
// Where a point of the object's own space is on the current screen, in screen points.
Vec2 LocalPointToScreenPoint(const Object& object, Vec2 localPoint);
// The screen point at the middle of the object's rectangle: where to press it.
Vec2 ScreenCenterOf(const Object& object);

}  // namespace Engine::UI

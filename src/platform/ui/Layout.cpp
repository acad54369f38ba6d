/*
 * Works out where rectangle transforms lie by walking from an object up to its root and composing
 * placements on the way back down. PlaceChild does the anchor arithmetic for both routes: LayoutOf
 * also builds the map to canvas units, while LocalRectOf skips it. Results are not kept here, so
 * each query repeats the walk. The point conversions at the end build on LayoutOf.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace Engine::UI {

Vec2 RectLayout::CanvasCenter() const {
    return ToCanvas({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
}

Rect RectLayout::CanvasBounds() const {
    // All four corners are mapped because rotation can make any of them the extreme one: a 2 by 2
    // square turned by 45 degrees has bounds about 2.83 wide.
    const Vec2 corners[4] = {ToCanvas({local.x, local.y}),
                             ToCanvas({local.x + local.width, local.y}),
                             ToCanvas({local.x, local.y + local.height}),
                             ToCanvas({local.x + local.width, local.y + local.height})};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

RectLayout CanvasLayout(const CanvasViewport& viewport) {
    return {{0, 0, viewport.CanvasWidth(), viewport.CanvasHeight()}, {}};
}

namespace {

// Where a rectangle transform puts its rectangle inside the parent's: its own rectangle and
// where its pivot lies in the parent's space. Sizes need only this, not the maps.
struct ChildPlacement {
    Rect local;
    Vec2 pivotInParent;
};

// For example, in an area of 100 by 50 at the origin, anchors (0, 0) and (1, 1), a size delta of
// (-20, -10) and a pivot of (0.5, 0.5) give a size of 80 by 40, a local rectangle starting at
// (-40, -20) and a pivot at (50, 25) plus the anchored position.
ChildPlacement PlaceChild(const Rect& area, const RectTransform& transform) {
    const Vec2 anchorLow{area.x + transform.anchorMin.x * area.width,
                         area.y + transform.anchorMin.y * area.height};
    const Vec2 anchorHigh{area.x + transform.anchorMax.x * area.width,
                          area.y + transform.anchorMax.y * area.height};
    const Vec2 size = (anchorHigh - anchorLow) + transform.sizeDelta;
    const Vec2 reference{Lerp(anchorLow.x, anchorHigh.x, transform.pivot.x),
                         Lerp(anchorLow.y, anchorHigh.y, transform.pivot.y)};
    return {{-transform.pivot.x * size.x, -transform.pivot.y * size.y, size.x, size.y},
            reference + transform.anchoredPosition};
}

// A root carrying a Canvas always covers the whole screen, whatever its own rectangle says.
RectTransform RootTransform(const Object& root) {
    if (!root.GetComponent<Canvas>())
        return root.Rect();
    RectTransform cover;
    cover.anchorMin = {0, 0};
    cover.anchorMax = {1, 1};
    cover.sizeDelta = {0, 0};
    // The pivot is kept because it sets the origin of local space: with (0.5, 0.5), a 1920 by 1080
    // canvas starts at (-960, -540).
    cover.pivot = root.Rect().pivot;
    return cover;
}

}  // namespace

RectLayout ChildLayout(const RectLayout& parent, const RectTransform& transform) {
    const ChildPlacement placement = PlaceChild(parent.local, transform);
    RectLayout layout;
    layout.local = placement.local;
    // Applied right to left: scale and rotation act about the pivot, then the pivot moves into the
    // parent's space, then the parent's map applies. Scale leaves the local rectangle alone, so
    // children anchor to the unscaled size.
    layout.toCanvas = parent.toCanvas * Affine2D::Translation(placement.pivotInParent) *
                      Affine2D::RotationScale(transform.rotation, transform.scale);
    return layout;
}

RectLayout RootLayout(const Object& root, const CanvasViewport& viewport) {
    return ChildLayout(CanvasLayout(viewport), RootTransform(root));
}

RectLayout LayoutOf(const Object& object, const CanvasViewport& viewport) {
    if (!object.Parent())
        return RootLayout(object, viewport);
    return ChildLayout(LayoutOf(*object.Parent(), viewport), object.Rect());
}

Rect LocalRectOf(const Object& object, const CanvasViewport& viewport) {
    if (!object.Parent())
        return PlaceChild(CanvasLayout(viewport).local, RootTransform(object)).local;
    return PlaceChild(LocalRectOf(*object.Parent(), viewport), object.Rect()).local;
}

RectLayout LayoutOf(const Object& object) {
    return LayoutOf(object, Screen::Viewport());
}

Vec2 ScreenPointToLocalPoint(const Object& object, Vec2 screenPoint) {
    const CanvasViewport& viewport = Screen::Viewport();
    return LayoutOf(object, viewport).ToLocal(viewport.ScreenToCanvas(screenPoint));
}

Vec2 LocalPointToScreenPoint(const Object& object, Vec2 localPoint) {
    const CanvasViewport& viewport = Screen::Viewport();
    return viewport.CanvasToScreen(LayoutOf(object, viewport).ToCanvas(localPoint));
}

Vec2 ScreenCenterOf(const Object& object) {
    const CanvasViewport& viewport = Screen::Viewport();
    return viewport.CanvasToScreen(LayoutOf(object, viewport).CanvasCenter());
}

}  // namespace Engine::UI

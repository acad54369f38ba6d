#pragma once
#include <cmath>
#include <numbers>

#include "platform/Math.h"

namespace Engine::UI {

// A 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    // Rotation (degrees, counter-clockwise) after a scale, about the origin.
    static Affine2D RotationScale(float degrees, Vec2 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // Almost nothing is turned; sin(±0) is ±0 and cos(±0) is 1, so the same map comes out.
        const bool upright = degrees == 0;
        const float cosine = upright ? 1.0f : std::cos(radians);
        const float sine = upright ? radians : std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, 0, 0};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map without its translation, for directions and sizes.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This after inner. Inline: layouts chain two of these for every level of the hierarchy.
    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // The inverse map; a degenerate map (a zero scale) yields an all-zero map.
    Affine2D Inverse() const;
    // True when the map only scales (positively) and translates: no turn, no mirror.
    bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }

    bool operator==(const Affine2D&) const = default;
};

// The screen a canvas is shown on: its size in screen points, the factor from canvas units to
// points, and the drawable pixels per point (above 1 on high-density displays).
struct CanvasViewport {
    float screenWidth = 1080;
    float screenHeight = 1920;
    float scaleFactor = 1;
    float pixelRatio = 1;

    bool operator==(const CanvasViewport&) const = default;

    float CanvasWidth() const { return screenWidth / scaleFactor; }
    float CanvasHeight() const { return screenHeight / scaleFactor; }
    // Screen points have y pointing down from the top-left; canvas units point up from the
    // bottom-left.
    Vec2 ScreenToCanvas(Vec2 screen) const {
        return {screen.x / scaleFactor, (screenHeight - screen.y) / scaleFactor};
    }
    Vec2 CanvasToScreen(Vec2 canvas) const {
        return {canvas.x * scaleFactor, screenHeight - canvas.y * scaleFactor};
    }
    Vec2 CanvasToPixels(Vec2 canvas) const {
        const float k = scaleFactor * pixelRatio;
        return {canvas.x * k, (CanvasHeight() - canvas.y) * k};
    }
    float PixelsPerUnit() const { return scaleFactor * pixelRatio; }
};

}  // namespace Engine::UI

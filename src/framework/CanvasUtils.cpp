/*
 * Computes how far a canvas is scaled to fit a screen, from the ratios of screen size to reference
 * size.
 */
#include "framework/CanvasUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quillo::Util {

float CanvasUtils::GetScaleFactor(float width, float height, Engine::Vec2 referenceResolution,
                                  float matchWidthOrHeight, int screenMatchMode) {
    const float a = width / referenceResolution.x;
    const float b = height / referenceResolution.y;
    switch (screenMatchMode) {
        case 0:
            // A match of 0 gives a alone and 1 gives b alone; at 0.5, ratios of 2 and 0.5 cancel
            // out to 1.
            return std::pow(a, 1 - matchWidthOrHeight) * std::pow(b, matchWidthOrHeight);
        case 1:
            return std::min(a, b);
        case 2:
            return std::max(a, b);
        default:
            throw std::invalid_argument("screen match mode " + std::to_string(screenMatchMode) +
                                        " is not supported");
    }
}

Engine::UI::CanvasScaler CanvasUtils::ReferenceCanvasScaler() {
    return [](float width, float height) {
        // Mode 1 ignores the match value of 0. A 540 x 1920 window has ratios 0.5 and 1, so the
        // scale is 0.5.
        return GetScaleFactor(width, height, kReferenceResolution, 0, 1);
    };
}

}  // namespace Quillo::Util

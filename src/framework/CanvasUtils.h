#pragma once
#include "platform/Math.h"
#include "platform/ui/Presentation.h"

namespace Quillo::Util {

class CanvasUtils {
public:
    // How much a canvas authored at `referenceResolution` is scaled on a width x height screen.
    // Mode 0 blends the width and height ratios by `matchWidthOrHeight` (geometrically), mode 1
    // takes the smaller ratio (expand), mode 2 the larger (shrink); other modes throw
    // std::invalid_argument.
    static float GetScaleFactor(float width, float height, Engine::Vec2 referenceResolution,
                                float matchWidthOrHeight, int screenMatchMode);

    // The portrait canvas our scenes are laid out on, in canvas units.
    static constexpr Engine::Vec2 kReferenceResolution{1080, 1920};
    // The smallest window the game opens or may be made: the reference canvas drawn at 4/9 of
    // its size, where the smallest text of the scenes (28 units) stays at least 12 pixels high.
    static constexpr Engine::Vec2 kSmallestWindow{480, 854};
    // The reference canvas scaled in mode 1 (expand): all of it stays visible on any window shape.
    static Engine::UI::CanvasScaler ReferenceCanvasScaler();
};

}  // namespace Quillo::Util

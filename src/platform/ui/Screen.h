#pragma once
#include "platform/Math.h"
#include "platform/ui/Geometry.h"

namespace Engine::UI {

// The screen the user interface is shown on right now: set by the presentation every frame
// (or by a test), read by layout and pointer conversion. Starts as the 1080 x 1920 reference
// canvas at scale 1.
class Screen {
public:
    static const CanvasViewport& Viewport();
    static void SetViewport(const CanvasViewport& viewport);

    static int Width();
    static int Height();
    // The part of the screen free of notches and rounded corners, in screen points with the
    // origin at the bottom-left. A desktop window has no such parts: the whole screen.
    static Rect SafeArea();
    static void SetSafeArea(Rect safeArea);
    // Back to the whole screen.
    static void ClearSafeArea();
};

}  // namespace Engine::UI

#pragma once
#include "platform/Math.h"
#include "platform/ui/Screen.h"

namespace Engine {

// The screen (window) size in points and the device's safe rectangle within it, for code that
// does not think in canvases. One truth with the user interface's screen: the window (or the
// off-screen target) sets it every frame, headless runs keep the reference canvas.
class Screen {
public:
    static int Width() { return UI::Screen::Width(); }
    static int Height() { return UI::Screen::Height(); }
    // x and y from the bottom-left corner, like the screen's own coordinates.
    static Rect SafeArea() { return UI::Screen::SafeArea(); }
    // Changes the size and keeps the canvas scale and pixel density.
    static void SetSize(int width, int height) {
        UI::CanvasViewport viewport = UI::Screen::Viewport();
        viewport.screenWidth = static_cast<float>(width);
        viewport.screenHeight = static_cast<float>(height);
        UI::Screen::SetViewport(viewport);
    }
    static void SetSafeArea(Rect safeArea) { UI::Screen::SetSafeArea(safeArea); }
    static void ClearSafeArea() { UI::Screen::ClearSafeArea(); }
};

}  // namespace Engine

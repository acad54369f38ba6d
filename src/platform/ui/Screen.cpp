/*
 * Keeps one viewport and an optional safe area for the whole process behind static calls, so a
 * setter's change shows in the next read.
 */
#include "platform/ui/Screen.h"

#include <optional>

namespace Engine::UI {
namespace {
CanvasViewport currentViewport;
std::optional<Rect> customSafeArea;
}  // namespace

const CanvasViewport& Screen::Viewport() {
    return currentViewport;
}

void Screen::SetViewport(const CanvasViewport& viewport) {
    currentViewport = viewport;
}

int Screen::Width() {
    return static_cast<int>(currentViewport.screenWidth);
}

int Screen::Height() {
    return static_cast<int>(currentViewport.screenHeight);
}

Rect Screen::SafeArea() {
    // An override stays fixed until cleared; without one the area follows the current viewport.
    if (customSafeArea)
        return *customSafeArea;
    return {0, 0, currentViewport.screenWidth, currentViewport.screenHeight};
}

void Screen::SetSafeArea(Rect safeArea) {
    customSafeArea = safeArea;
}

void Screen::ClearSafeArea() {
    customSafeArea.reset();
}

}  // namespace Engine::UI

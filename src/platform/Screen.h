#pragma once
#include "platform/Math.h"

namespace Engine {

// The screen (window) size in pixels and the device's safe rectangle within it. The window sets
// them; headless runs keep the phone-shaped default.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    // x and y from the bottom-left corner, like the screen's own coordinates.
    static Rect SafeArea() {
        return hasSafeArea_ ? safeArea_
                            : Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    static void SetSafeArea(Rect safeArea) {
        safeArea_ = safeArea;
        hasSafeArea_ = true;
    }
    static void ClearSafeArea() { hasSafeArea_ = false; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline Rect safeArea_{};
    static inline bool hasSafeArea_ = false;
};

}  // namespace Engine

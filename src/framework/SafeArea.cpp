/*
 * Turns the device's safe rectangle into panel anchors, once on creation and again when the
 * per-frame check sees a new screen size. Awake builds the helper that Update and UpdateSafeArea
 * use, so it must run first.
 */
#include "framework/SafeArea.h"

#include "platform/Screen.h"
#include "platform/World.h"

namespace Quillo::Util {

void SafeAreaImplement::ApplySafeArea() {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // Remembered before the early return, so an unusable size is not retried until it changes.
    _screenWidth = width;
    _screenHeight = height;
    if (!_panel || width <= 0 || height <= 0)
        return;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // Anchors are fractions of the screen: on a height of 2000, a safe y of 100 and height of 1800
    // give 0.05 and 0.95.
    _panel->anchorMin = {safe.x / width, safe.y / height};
    _panel->anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
}

void SafeAreaImplement::ApplyIfScreenChanged() {
    if (Engine::Screen::Width() != _screenWidth || Engine::Screen::Height() != _screenHeight)
        ApplySafeArea();
}

void SafeArea::Awake() {
    _panel = &GetObject()->Rect();
    _implementation = std::make_unique<SafeAreaImplement>(_panel);
    UpdateSafeArea();
}

void SafeArea::Update() {
    _implementation->ApplyIfScreenChanged();
}

void SafeArea::UpdateSafeArea() {
    _implementation->ApplySafeArea();
}

void DontDestroy::Awake() {
    GetWorld().DontDestroyOnLoad(GetObject());
}

}  // namespace Quillo::Util

/*
 * Builds a screen that renders into memory, checking the size before the image is made and then
 * wiring a software painter, a draw-list renderer and a presentation into one chain.
 */
#include "platform/sdl/OffscreenScreen.h"

#include "platform/art/Png.h"

namespace Engine::Sdl {

std::unique_ptr<OffscreenScreen> OffscreenScreen::Create(int width, int height,
                                                         UI::CanvasScaler scaler,
                                                         std::string& error,
                                                         Art::SpriteLibrary& sprites) {
    if (width <= 0 || height <= 0) {
        error = "an off-screen image needs a positive size, not " + std::to_string(width) + " x " +
                std::to_string(height);
        return nullptr;
    }
    if (width > kMostPoints || height > kMostPoints) {
        error = "an off-screen image is at most " + std::to_string(kMostPoints) + " x " +
                std::to_string(kMostPoints) + " points, not " + std::to_string(width) + " x " +
                std::to_string(height);
        return nullptr;
    }
    // The constructor is private, where std::make_unique cannot reach it, so the object is made
    // with new and owned at once.
    return std::unique_ptr<OffscreenScreen>(
        new OffscreenScreen(width, height, std::move(scaler), sprites));
}

// Members are built in the order the class declares them: the renderer takes the painter and the
// presentation takes the renderer, so reordering the declarations would hand out unbuilt objects.
OffscreenScreen::OffscreenScreen(int width, int height, UI::CanvasScaler scaler,
                                 Art::SpriteLibrary& sprites)
    : painter_(width, height),
      renderer_(painter_, sprites),
      presentation_(renderer_, std::move(scaler)) {
    presentation_.SetScreen(static_cast<float>(width), static_cast<float>(height), 1);
}

bool OffscreenScreen::SavePng(const std::filesystem::path& path, std::string* error) const {
    return Art::WritePng(Capture(), path, error);
}

}  // namespace Engine::Sdl

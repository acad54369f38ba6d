#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/World.h"
#include "platform/art/Bitmap.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Presentation.h"

namespace Engine::Sdl {

// A screen without a display: the software renderer draws each frame onto an image in memory,
// which can be read back or saved as PNG. Headless runs, screenshots and benchmarks use it; it
// needs no video device. One point is one pixel.
class OffscreenScreen {
public:
    // Nullptr, with `error` set, when the image or its renderer cannot be made.
    static std::unique_ptr<OffscreenScreen> Create(int width, int height, UI::CanvasScaler scaler, std::string& error,
                                                   Art::SpriteLibrary& sprites = Art::SpriteLibrary::Shared());
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    // Takes over the world's input and draw stages, as a window does.
    void Attach(World& world) { presentation_->Attach(world); }
    void Detach() { presentation_->Detach(); }
    // Draws the world now, outside the frame loop.
    void DrawNow(World& world) { presentation_->Draw(world); }

    UI::Presentation& GetPresentation() { return *presentation_; }
    UI::EventSystem& Events() { return presentation_->Events(); }
    SdlRenderer& Renderer() { return *renderer_; }

    // The last frame drawn.
    Art::Bitmap Capture() const;
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    OffscreenScreen() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<UI::Presentation> presentation_;
};

}  // namespace Engine::Sdl

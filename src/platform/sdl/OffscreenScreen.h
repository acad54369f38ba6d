#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/World.h"
#include "platform/art/Bitmap.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/ui/Presentation.h"
#include "platform/ui/SoftPainter.h"

namespace Engine::Sdl {

// A screen without a display: our software painter draws each frame into an image in memory,
// which can be read back or saved as PNG. Headless runs, screenshots and benchmarks use it; it
// needs no video device or driver. One point is one pixel.
class OffscreenScreen {
public:
    // The largest side: 8192 points is 256 MiB of pixels at most.
    static constexpr int kMostPoints = 8192;
    // Nullptr, with `error` set, for a size that is not 1 .. kMostPoints a side.
    static std::unique_ptr<OffscreenScreen> Create(
        int width, int height, UI::CanvasScaler scaler, std::string& error,
        Art::SpriteLibrary& sprites = Art::SpriteLibrary::Shared());
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    int Width() const { return painter_.Width(); }
    int Height() const { return painter_.Height(); }

    // Takes over the world's input and draw stages, as a window does.
    void Attach(World& world) { presentation_.Attach(world); }
    void Detach() { presentation_.Detach(); }
    // Draws the world now, outside the frame loop.
    void DrawNow(World& world) { presentation_.Draw(world); }

    UI::Presentation& GetPresentation() { return presentation_; }
    UI::EventSystem& Events() { return presentation_.Events(); }
    DrawListRenderer& Renderer() { return renderer_; }
    UI::SoftPainter& Painter() { return painter_; }

    // The last frame drawn.
    Art::Bitmap Capture() const { return painter_.Capture(); }
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    OffscreenScreen(int width, int height, UI::CanvasScaler scaler, Art::SpriteLibrary& sprites);

    UI::SoftPainter painter_;
    DrawListRenderer renderer_;
    UI::Presentation presentation_;
};

}  // namespace Engine::Sdl

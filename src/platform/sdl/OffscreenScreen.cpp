#include "platform/sdl/OffscreenScreen.h"

#include "platform/art/Png.h"
#include "platform/sdl/SdlCapture.h"

namespace Engine::Sdl {

std::unique_ptr<OffscreenScreen> OffscreenScreen::Create(int width, int height, UI::CanvasScaler scaler, std::string& error,
                                                         Art::SpriteLibrary& sprites) {
    if (width <= 0 || height <= 0) {
        error = "an off-screen image needs a positive size, not " + std::to_string(width) + " x " + std::to_string(height);
        return nullptr;
    }
    std::unique_ptr<OffscreenScreen> screen(new OffscreenScreen());
    screen->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (screen->surface_) screen->sdlRenderer_ = SDL_CreateSoftwareRenderer(screen->surface_);
    if (!screen->sdlRenderer_) {
        error = std::string("cannot make the off-screen image: ") + SDL_GetError();
        return nullptr;
    }
    screen->renderer_ = std::make_unique<SdlRenderer>(screen->sdlRenderer_, sprites);
    screen->presentation_ = std::make_unique<UI::Presentation>(*screen->renderer_, std::move(scaler));
    screen->presentation_->SetScreen(static_cast<float>(width), static_cast<float>(height), 1);
    return screen;
}

OffscreenScreen::~OffscreenScreen() {
    presentation_.reset();
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Art::Bitmap OffscreenScreen::Capture() const { return ReadPixels(sdlRenderer_); }

bool OffscreenScreen::SavePng(const std::filesystem::path& path, std::string* error) const {
    return Art::WritePng(Capture(), path, error);
}

}  // namespace Engine::Sdl

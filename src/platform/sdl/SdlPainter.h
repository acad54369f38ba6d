#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/Painter.h"

namespace Engine::Sdl {

// Paints with an SDL renderer (a window's, usually on the graphics card): images become
// textures the first time they are drawn; upright images are plain copies, anything turned
// goes as triangles.
class SdlPainter : public UI::IPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void Clear(Color color) override;
    void Image(const UI::PaintImage& image, const Rect& source, const Rect& target,
               const UI::Affine2D& toPixels, Color tint, UI::BlendMode blend) override;
    void Solid(const Rect& target, const UI::Affine2D& toPixels, Color color,
               UI::BlendMode blend) override;
    void Fan(const UI::PaintImage* image, std::span<const Vec2> points, std::span<const Vec2> uvs,
             const UI::Affine2D& toPixels, Color color, UI::BlendMode blend) override;
    void EndFrame() override;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    const Texture* TextureOf(const UI::PaintImage& image);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Texture> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine::Sdl

#pragma once
#include <cstdint>
#include <span>

#include "platform/Math.h"
#include "platform/art/Bitmap.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Geometry.h"

namespace Engine::UI {

// An image a painter can draw: straight-alpha pixels and an identity that painters key their
// own copies (textures, converted pixels) by. Ids are never reused, so a copy is never mistaken
// for that of a newer image at the same address.
struct PaintImage {
    std::uint64_t id = 0;
    const Art::Bitmap* bitmap = nullptr;
};
std::uint64_t NewPaintImageId();

// Where the draw list's shapes end up: pixels of a screen. Shapes are given in a space of their
// own that `toPixels` maps to the target's pixels (x right, y down).
class IPainter {
public:
    virtual ~IPainter() = default;

    virtual void Clear(Color color) = 0;
    // Part `source` of the image (its pixels, y down) onto the rectangle `target`, tinted.
    virtual void Image(const PaintImage& image, const Rect& source, const Rect& target,
                       const Affine2D& toPixels, Color tint, BlendMode blend) = 0;
    virtual void Solid(const Rect& target, const Affine2D& toPixels, Color color,
                       BlendMode blend) = 0;
    // Triangles fanning out from the first point, with image coordinates from 0 to 1 (no image:
    // a plain colour).
    virtual void Fan(const PaintImage* image, std::span<const Vec2> points,
                     std::span<const Vec2> uvs, const Affine2D& toPixels, Color color,
                     BlendMode blend) = 0;
    // The frame is complete: copies of images not drawn for a while may go.
    virtual void EndFrame() {}

    // A painter whose pixels stay as painted between frames can keep a copy of them part way
    // through a frame (a static layer) and start a later frame from it, so what did not change
    // is not painted again. Others paint every frame whole.
    virtual bool KeepsPixels() const { return false; }
    virtual void KeepLayer() {}
    virtual void RestoreLayer() {}
};

}  // namespace Engine::UI

/*
 * Passes each drawing call on unchanged to a SoftPainter it owns, so a test can draw the same
 * frame here and elsewhere and compare the bitmaps.
 */
#pragma once
// Paints every frame whole, as a screen that cannot keep its pixels does: the reference that the
// off-screen painter's static layer is compared with.
#include <span>

#include "platform/ui/SoftPainter.h"

namespace TestSupport {

// Holds the painter rather than deriving from it: a virtual function that IPainter gives a default
// body and that is not forwarded here keeps that default, whatever SoftPainter does. Adding a
// forward can therefore change what the reference draws.
class WholeFramePainter : public Engine::UI::IPainter {
public:
    WholeFramePainter(int width, int height) : painter_(width, height) {}
    void Clear(Engine::Color color) override { painter_.Clear(color); }
    void Image(const Engine::UI::PaintImage& image, const Engine::Rect& source,
               const Engine::Rect& target, const Engine::UI::Affine2D& toPixels, Engine::Color tint,
               Engine::UI::BlendMode blend) override {
        painter_.Image(image, source, target, toPixels, tint, blend);
    }
    void Solid(const Engine::Rect& target, const Engine::UI::Affine2D& toPixels,
               Engine::Color color, Engine::UI::BlendMode blend) override {
        painter_.Solid(target, toPixels, color, blend);
    }
    void Fan(const Engine::UI::PaintImage* image, std::span<const Engine::Vec2> points,
             std::span<const Engine::Vec2> uvs, const Engine::UI::Affine2D& toPixels,
             Engine::Color color, Engine::UI::BlendMode blend) override {
        painter_.Fan(image, points, uvs, toPixels, color, blend);
    }
    void EndFrame() override { painter_.EndFrame(); }
    // Not part of the overrides, so a caller needs the concrete type to read the pixels.
    Engine::Art::Bitmap Capture() const { return painter_.Capture(); }

private:
    Engine::UI::SoftPainter painter_;
};

}  // namespace TestSupport

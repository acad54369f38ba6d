#pragma once
#include <string>
#include <vector>

#include "platform/art/SpriteLibrary.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlText.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/SpriteImages.h"
#include "platform/ui/StaticLayer.h"

namespace Engine::Sdl {

// Turns a frame's draw list into painted pixels: sprites from the sprite library (plain,
// sliced, partly filled, kept to their shape), rounded and plain rectangles, and texts in the
// DejaVu fonts with inline sprites. Where the pixels go is the painter's business: a window's
// renderer or an image in memory.
class DrawListRenderer : public UI::IRenderer {
public:
    DrawListRenderer(UI::IPainter& painter, Art::SpriteLibrary& sprites);

    // Clears to the background colour, then paints the list back to front. A painter that
    // keeps its pixels starts from its static layer instead where the list allows it.
    void Render(const UI::DrawList& list, const UI::CanvasViewport& viewport) override;
    void SetClearColor(Color color) { clearColor_ = color; }

    // A text of the last frame and the font size it was drawn at, in pixels: what a reader
    // sees, shrinking to fit included.
    struct DrawnText {
        std::string text;
        float pixelSize = 0;
    };
    const std::vector<DrawnText>& DrawnTexts() const { return drawnTexts_; }

private:
    void KeepLayer();
    void NoteText(const UI::TextBlock& block, float pixelSize);
    void Draw(const UI::DrawCommand& command, const UI::Affine2D& canvasToPixels);
    void DrawRect(const UI::DrawCommand& command, const UI::Affine2D& toPixels);
    void DrawSprite(const UI::DrawCommand& command, const UI::Affine2D& toPixels);
    void DrawSliced(const UI::SpriteImages::Levels& sprite, const Rect& rect, float borderScale,
                    const UI::Affine2D& toPixels, Color color, UI::BlendMode blend);
    void DrawRadial(const UI::PaintImage& image, const Rect& rect, float amount,
                    const UI::Affine2D& toPixels, Color color, UI::BlendMode blend);

    UI::IPainter& painter_;
    UI::SpriteImages sprites_;
    FontCache fonts_;
    TextPainter text_;
    Color clearColor_{0.08f, 0.09f, 0.16f, 1};
    std::vector<Vec2> points_, uvs_;
    std::vector<DrawnText> drawnTexts_;
    std::vector<DrawnText> layerTexts_;  // those of drawnTexts_ under the kept layer
    UI::StaticLayer layer_;
};

}  // namespace Engine::Sdl

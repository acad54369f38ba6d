#pragma once
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/art/Bitmap.h"
#include "platform/ui/Painter.h"

namespace Engine::UI {

// Paints into pixels in memory with our own code, no display or driver involved: the
// off-screen screen of headless runs, screenshots and benchmarks. Upright images are placed on
// whole pixels and drawn from a copy at exactly their drawn size (made once, then reused), so
// most of a frame is plain blending of rows; turned or mirrored shapes are sampled pixel by
// pixel.
class SoftPainter : public IPainter {
public:
    SoftPainter(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Clear(Color color) override;
    void Image(const PaintImage& image, const Rect& source, const Rect& target,
               const Affine2D& toPixels, Color tint, BlendMode blend) override;
    void Solid(const Rect& target, const Affine2D& toPixels, Color color, BlendMode blend) override;
    void Fan(const PaintImage* image, std::span<const Vec2> points, std::span<const Vec2> uvs,
             const Affine2D& toPixels, Color color, BlendMode blend) override;
    void EndFrame() override;
    bool KeepsPixels() const override { return true; }
    void KeepLayer() override;
    void RestoreLayer() override;

    // What has been painted, as opaque straight RGBA.
    Art::Bitmap Capture() const;
    // Copies kept of images at their drawn sizes, and their bytes (for tests of the reuse).
    std::size_t SizedCopies() const { return sized_.size(); }
    std::size_t SizedCopyBytes() const { return sizedBytes_; }
    // At the end of a frame copies go until the rest fit in this: first those never drawn again
    // after the frame that made them (an image growing or shrinking makes a copy at each of its
    // sizes, and those are seldom drawn again), the oldest first, then the others by age. What a
    // frame draws grows with its pixels, so the budget does: a busy screen's sprites cover about
    // twice its area (background, board, cells, bricks, tray, glyphs), and the budget holds them,
    // so a screen that is repainted whole after standing still makes no copy again.
    std::size_t SizedCopyBudget() const { return 2 * pixels_.size() * sizeof(std::uint32_t); }
    // The premultiplied copies of the images drawn, and their bytes. Those drawn in the last
    // frame stay; of the others no more than half a screen's worth (the glyphs of animated text, a
    // new set at each size, would otherwise pile up), the least used going first.
    std::size_t ImageCopyBytes() const { return imageBytes_; }
    std::size_t ImageCopyBudget() const { return pixels_.size() * sizeof(std::uint32_t) / 2; }

private:
    // Premultiplied RGBA, one 32-bit word a pixel (r in the lowest byte).
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> data;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
        bool reused = false;  // drawn in a frame after the one that made it
    };
    using SizedKey = std::tuple<std::uint64_t, float, float, float, float, int, int>;

    const Pixels& Premultiplied(const PaintImage& image);
    const Pixels& Sized(const PaintImage& image, const Rect& source, int width, int height);
    void ForgetSizedCopies();
    void ForgetImageCopies();
    // The pixels from x0, y0 to x1, y1 (exclusive) are about to change.
    void Touch(int x0, int y0, int x1, int y1);
    // Copies the touched part of each row from one buffer to the other and forgets it.
    void CopyTouched(const std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to);
    void BlitUpright(const Pixels& pixels, int left, int top, Color tint, BlendMode blend);
    void FillUpright(int left, int top, int right, int bottom, Color color, BlendMode blend);
    // Every pixel whose centre lies in the convex polygon `corners`, coloured by `shade`.
    template <class Shade>
    void Scan(std::span<const Vec2> corners, Shade&& shade, BlendMode blend);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    // The static layer, and for each row the columns outside which it holds the same pixels as
    // pixels_ (none when first >= second). Rows, not one box: a frame's changes lie apart (the
    // dragged figure on the board, the top bar), and what lies between them need not be copied.
    // Before the first keep, the layer holds nothing: every row is touched whole.
    std::vector<std::uint32_t> layer_;
    std::vector<std::pair<int, int>> touched_;
    std::unordered_map<std::uint64_t, Pixels> images_;
    std::size_t imageBytes_ = 0;
    std::map<SizedKey, Pixels> sized_;
    std::size_t sizedBytes_ = 0;
    std::uint64_t frame_ = 0;
    // The frame of the last Clear: what was drawn since may still show, in the static layer.
    std::uint64_t clearedAt_ = 0;
};

}  // namespace Engine::UI

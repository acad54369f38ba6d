/*
 * Checks what a software painter keeps of the images it has drawn, and that a sprite's bitmaps
 * survive a change of picture under its name. One test draws a huge backdrop and a fresh glyph per
 * frame, closes the frame with EndFrame and then reads ImageCopyBytes. The other holds a sprite's
 * levels while the library is given another picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/art/SpriteLibrary.h"
#include "platform/ui/SoftPainter.h"
#include "platform/ui/SpriteImages.h"

namespace {

using namespace Engine::UI;
using Engine::Rect;
using Engine::Art::Bitmap;

constexpr int kWidth = 540, kHeight = 960;
const Affine2D kToPixels{1, 0, 0, -1, 0, static_cast<float>(kHeight)};

Bitmap Filled(int width, int height, std::uint8_t alpha) {
    Bitmap bitmap(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        bitmap.pixels[i] = 200;
        bitmap.pixels[i + 3] = alpha;
    }
    return bitmap;
}

void DrawAtOwnSize(SoftPainter& painter, const Bitmap& bitmap, std::uint64_t id) {
    const Rect whole{0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    painter.Image({id, &bitmap}, whole, whole, kToPixels, {1, 1, 1, 1}, BlendMode::Alpha);
}

TEST(PainterCopies, NewImagesEachFrameStayWithinTheBudgetAndTheFramesImagesStay) {
    SoftPainter painter(kWidth, kHeight);
    // Larger than the whole budget, and drawn every frame: it must not be made again each frame.
    const Bitmap backdrop = Filled(800, 800, 255);
    const std::uint64_t backdropId = NewPaintImageId();
    const std::size_t backdropBytes = 800u * 800u * 4u;
    // 800 * 800 * 4 is 2,560,000 bytes. With a budget that large, the backdrop would no longer be
    // the oversized case meant here.
    ASSERT_GT(backdropBytes, painter.ImageCopyBudget());
    // A glyph of a new size each frame, as animated text draws: never drawn again.
    std::vector<std::unique_ptr<Bitmap>> glyphs;
    std::size_t largest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        DrawAtOwnSize(painter, backdrop, backdropId);
        // Widths run from 60 to 99. The bitmaps stay in the vector because the painter is handed a
        // pointer to them.
        glyphs.push_back(std::make_unique<Bitmap>(Filled(60 + frame % 40, 90, 128)));
        DrawAtOwnSize(painter, *glyphs.back(), NewPaintImageId());
        painter.EndFrame();
        EXPECT_GE(painter.ImageCopyBytes(), backdropBytes) << "frame " << frame;
        largest = std::max(largest, painter.ImageCopyBytes());
    }
    // The slack is one glyph: the widest takes 99 * 90 * 4 = 35,640 bytes, just under the 36,000
    // added here.
    EXPECT_LE(largest, backdropBytes + painter.ImageCopyBudget() + 100u * 90u * 4u);
}

TEST(PainterCopies, ASpriteGivenAnotherPictureKeepsTheOneBeingDrawn) {
    Engine::Art::SpriteLibrary library;
    library.Register("Tile", [] { return Engine::Art::Sprite{Filled(64, 64, 255), {}}; });
    SpriteImages sprites(library);
    const SpriteImages::Levels* levels = sprites.Find("Tile");
    ASSERT_NE(levels, nullptr);
    ASSERT_GT(levels->ids.size(), 1u) << "halved copies for drawing it small";
    // A theme or an ad picture takes the name while a renderer still holds the old picture.
    library.Register("Tile", [] { return Engine::Art::Sprite{Filled(16, 16, 10), {}}; });
    ASSERT_NE(library.Find("Tile"), nullptr);
    // The levels were found before the second Register, so level 0 must still be 64 wide and level
    // 1 half of that, not the new picture's 16.
    const Bitmap& full = levels->Bitmap(0);
    ASSERT_EQ(full.width, 64);
    EXPECT_EQ(full.pixels, Filled(64, 64, 255).pixels);
    EXPECT_EQ(levels->Bitmap(1).width, 32);
}

}  // namespace

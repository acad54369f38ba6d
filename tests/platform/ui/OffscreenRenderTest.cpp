/*
 * Draws small UI scenes into an image in memory and judges them by their pixels. The fixture holds
 * a world with a reference screen root; a test adds controls to it, draws, and measures the box of
 * non-black pixels or samples single points. Most of the pictures are 540 x 960, half the 1080 x
 * 1920 canvas, so expected pixel distances are half the canvas ones and rows count from the top.
 * Later tests keep one off-screen screen over many frames to check input, saving and the reuse of
 * resized images.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/art/Png.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestKit.h"
#include "support/TempDir.h"

namespace {

using Engine::Object;
using Engine::Vec2;
using namespace Engine::UI;

// Black, so that any colour at all in a pixel marks it as drawn; see Inked.
constexpr Engine::Color kClear{0, 0, 0, 1};

// Inclusive pixel bounds, so right - left is one less than the width. The starting values lie the
// wrong way round: the first pixel replaces all four, and if none comes, right stays below left
// and Empty() is true.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
};

// Every pixel that is not the clear colour.
Box Inked(const Engine::Art::Bitmap& image) {
    Box box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            // Alpha is left out because captures are opaque even where nothing was drawn.
            // Something drawn in pure black would count as background too.
            if (p[0] + p[1] + p[2] == 0)
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// An off-screen screen showing the reference canvas at `width` x `height` pixels, cleared black.
class OffscreenRenderTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine::Sdl::OffscreenScreen> Make(int width, int height) {
        std::string error;
        // The scale depends on the width alone: 540 / 1080 = 0.5. Tests should therefore keep the
        // 9:16 shape if the canvas is to fill the image exactly.
        auto made = Engine::Sdl::OffscreenScreen::Create(
            width, height, [](float w, float) { return w / 1080; }, error);
        // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns
        // a value. Callers must still test the result for null.
        EXPECT_TRUE(made) << error;
        if (made)
            made->Renderer().SetClearColor(kClear);
        return made;
    }
    // Makes a fresh screen for each picture, so nothing cached by the painter carries over and two
    // draws differ only by what changed in the world. Gives an empty bitmap if the screen could
    // not be made.
    Engine::Art::Bitmap Draw(int width = 540, int height = 960) {
        auto offscreen = Make(width, height);
        if (!offscreen)
            return {};
        offscreen->DrawNow(world);
        return offscreen->Capture();
    }
    Image& Plain(Vec2 size, Vec2 at, Engine::Color color) {
        auto& image = *Controls::Rectangle(root, "Plain", size, at).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Declaration order matters: root is built from world, so world must come first, and scope is
    // destroyed last, after the world.
    UiTestKit::ScreenScope scope;
    Engine::World world;
    Object& root = Controls::Screen(world, "Root");
};

TEST_F(OffscreenRenderTest, APlainRectangleCoversExactlyItsScaledArea) {
    Plain({540, 960}, {-270, 480}, {1, 0, 0, 1});  // the top-left quarter of the canvas
    const Engine::Art::Bitmap image = Draw();
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    const Box box = Inked(image);
    // The canvas area spans x 0 to 540 and y 960 to 1920, which is 270 x 480 pixels from the
    // top-left corner; the last ones covered are 269 and 479.
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 269);
    EXPECT_EQ(box.bottom, 479);
    EXPECT_EQ(image.At(100, 100)[0], 255);
    EXPECT_EQ(image.At(100, 100)[3], 255) << "captures are opaque";
}

TEST_F(OffscreenRenderTest, TheSameSceneLooksTheSameAtEverySize) {
    Plain({200, 100}, {100, -300}, {0, 1, 0, 1});
    const Box small = Inked(Draw(540, 960));
    const Box large = Inked(Draw(1080, 1920));
    EXPECT_EQ(large.left, 2 * small.left);
    EXPECT_EQ(large.top, 2 * small.top);
    // Inclusive edges do not simply double: the rectangle ends at canvas x 740, so its last pixel
    // is 369 at half size and 739 = 2 x 369 + 1 at full size.
    EXPECT_NEAR(large.right, 2 * small.right + 1, 1);
}

TEST_F(OffscreenRenderTest, TurnedRectanglesAreDrawnTurned) {
    Image& bar = Plain({600, 40}, {}, {1, 1, 1, 1});
    bar.GetObject()->Rect().rotation = 90;
    const Box box = Inked(Draw());
    // The 600 x 40 bar is 300 x 20 pixels, and the quarter turn swaps the two. The tolerance
    // covers inclusive edges and smoothing.
    EXPECT_NEAR(box.right - box.left, 20, 2);
    EXPECT_NEAR(box.bottom - box.top, 300, 2);
}

TEST_F(OffscreenRenderTest, BrickSpritesAreRoundedAndOfTheirColour) {
    Controls::Picture(root, "Brick", "Brick_0", {400, 400}, {});
    const Engine::Art::Bitmap image = Draw();
    // 400 canvas units are 200 pixels around the middle (270, 480).
    const std::uint8_t* corner = image.At(171, 381);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 60) << "the corner is cut round";
    const std::uint8_t* middle = image.At(270, 500);
    EXPECT_GT(middle[0], 150);
    EXPECT_LT(middle[1], 120) << "the first brick is red";
}

TEST_F(OffscreenRenderTest, SlicedPanelsKeepTheirCornersWhenStretched) {
    Controls::Picture(root, "Panel", "UI_Panel", {1000, 200}, {});
    const Engine::Art::Bitmap image = Draw();
    const Box box = Inked(image);
    EXPECT_NEAR(box.right - box.left, 500, 2);
    // The corner of the bounding box lies outside the rounded outline, so it stays dark although
    // both of its edges touch ink.
    EXPECT_LT(image.At(box.left, box.top)[0], 40) << "rounded corner";
    EXPECT_GT(image.At(270, box.top + 2)[0], 200) << "straight edge";
}

TEST_F(OffscreenRenderTest, RadialFillsShowTheirShareClockwiseFromTheTop) {
    Image& pie = Controls::Picture(root, "Ring", "UI_Rounded", {400, 400}, {});
    pie.SetType(ImageType::Filled);
    pie.SetFillAmount(0.25f);
    const Engine::Art::Bitmap image = Draw();
    // The image spans 170 to 370 by 380 to 580 around (270, 480). A quarter, clockwise from the
    // top, is the upper right part; the two dark samples rule out a fill running the other way and
    // one that goes too far.
    EXPECT_GT(image.At(330, 420)[0], 200) << "top right is filled";
    EXPECT_LT(image.At(210, 420)[0], 20) << "top left is not";
    EXPECT_LT(image.At(330, 540)[0], 20) << "bottom right is not";
}

TEST_F(OffscreenRenderTest, AdditiveImagesBrightenWhatIsUnder) {
    Plain({400, 400}, {}, {0.4f, 0, 0, 1});
    Plain({400, 400}, {}, {0.4f, 0, 0, 1}).SetBlend(BlendMode::Additive);
    const Engine::Art::Bitmap image = Draw();
    // Each layer gives 0.4 x 255 = 102 and adding them gives 204; ordinary blending of the opaque
    // second layer would leave 102.
    EXPECT_NEAR(image.At(270, 480)[0], 204, 2);
}

TEST_F(OffscreenRenderTest, TextIsDrawnInsideItsRectangleAsAligned) {
    Text& label = Controls::Label(root, "Label", "HELLO", 80, {1000, 200}, {}, {1, 1, 1, 1});
    label.SetAlignment(TextAnchor::MiddleLeft);
    const Box left = Inked(Draw());
    ASSERT_FALSE(left.Empty());
    // The 1000 x 200 rectangle covers pixels 20 to 520 across and 430 to 530 down. Aligned left,
    // the text must begin close to 20; aligned right, it must end close to 520.
    EXPECT_GE(left.left, 20);
    EXPECT_LT(left.left, 40);
    EXPECT_GT(left.top, 430);
    EXPECT_LT(left.bottom, 530);
    label.SetAlignment(TextAnchor::MiddleRight);
    const Box right = Inked(Draw());
    EXPECT_LE(right.right, 520);
    EXPECT_GT(right.right, 500);
    EXPECT_NEAR(right.right - right.left, left.right - left.left, 2) << "the same text, moved";
}

TEST_F(OffscreenRenderTest, LongTextShrinksToFitAndWrappedTextTakesMoreLines) {
    Text& label = Controls::Label(root, "Label", "A rather long line of text", 80, {400, 100}, {},
                                  {1, 1, 1, 1});
    const Box shrunk = Inked(Draw());
    // 400 canvas units are pixels 170 to 370, so the line fits only if its font was made smaller.
    EXPECT_GE(shrunk.left, 170);
    EXPECT_LE(shrunk.right, 370);
    // With shrinking off the font returns to its full size, and the text has to break into lines
    // to fit the width. Three times the shrunk height is more than the larger letters of one line
    // are expected to reach.
    label.SetShrinkToFit(false);
    label.SetWrap(true);
    const Box wrapped = Inked(Draw());
    EXPECT_GT(wrapped.bottom - wrapped.top, 3 * (shrunk.bottom - shrunk.top)) << "several lines";
}

TEST_F(OffscreenRenderTest, InlineDigitSpritesAreDrawnAmongTheText) {
    Text& label =
        Controls::Label(root, "Combo", "<sprite=1><sprite=2>", 120, {600, 200}, {}, {1, 1, 1, 1});
    const Engine::Art::Bitmap image = Draw();
    const Box box = Inked(image);
    ASSERT_FALSE(box.Empty()) << "the digits come from the font-made sprites";
    EXPECT_GT(box.right - box.left, 40);
    // The digits keep their own gold colours rather than the text's white.
    bool gold = false;
    for (int y = box.top; y <= box.bottom && !gold; ++y) {
        for (int x = box.left; x <= box.right && !gold; ++x) {
            const std::uint8_t* p = image.At(x, y);
            gold = p[0] > 200 && p[1] > 120 && p[2] < 90;
        }
    }
    EXPECT_TRUE(gold);
    label.SetText("12");  // the same digits as plain text are a different width
    // Draws twice, each time on a new screen; the world is unchanged in between, so both edges
    // belong to the same picture.
    EXPECT_NE(Inked(Draw()).right - Inked(Draw()).left, box.right - box.left);
}

TEST_F(OffscreenRenderTest, AttachedItDrawsEveryFrameTakesInputAndSavesAPng) {
    auto offscreen = Make(540, 960);
    ASSERT_TRUE(offscreen);
    offscreen->Attach(world);
    Button& button =
        Controls::TextButton(root, "Play", "PLAY", {400, 150}, {}, {0.2f, 0.7f, 0.4f, 1});
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    // Pointer positions are in screen units, and (270, 480) is the middle, where the button lies.
    // Events wait in the queue until the next RunFrame, so the press and the release are handled
    // in separate frames.
    offscreen->Events().QueuePointerDown(EventSystem::kMousePointer, {270, 480});
    world.RunFrame();
    offscreen->Events().QueuePointerUp(EventSystem::kMousePointer, {270, 480});
    world.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(offscreen->GetPresentation().LastDrawList().Size(), 1u);
    EXPECT_FALSE(Inked(offscreen->Capture()).Empty());

    TestSupport::TempDir dir;
    const auto path = dir / "frame.png";
    std::string error;
    ASSERT_TRUE(offscreen->SavePng(path, &error)) << error;
    const auto bytes = Engine::ReadFileText(path);
    ASSERT_TRUE(bytes);
    // The fixed eight-byte PNG signature. It contains both CR LF and a lone LF, so line-ending
    // translation in writing or reading would break it.
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // A folder that does not exist makes saving fail with false.
    EXPECT_FALSE(offscreen->SavePng(dir.Path() / "missing" / "frame.png", &error));
}

TEST_F(OffscreenRenderTest, SizedCopiesAreMadeOnceAndLetGoWhenNoLongerDrawn) {
    auto offscreen = Make(540, 960);
    ASSERT_TRUE(offscreen);
    Image& brick = Controls::Picture(root, "Brick", "Brick_3", {300, 300}, {});
    offscreen->DrawNow(world);
    const std::size_t copies = offscreen->Painter().SizedCopies();
    EXPECT_GT(copies, 0u);
    for (int i = 0; i < 5; ++i)
        offscreen->DrawNow(world);
    EXPECT_EQ(offscreen->Painter().SizedCopies(), copies) << "the same sizes reuse their copies";
    brick.GetObject()->SetActive(false);
    // Unused copies need not vanish at once; the count is checked only after 200 draws without the
    // brick, so the test does not depend on the exact frame.
    for (int i = 0; i < 200; ++i)
        offscreen->DrawNow(world);
    EXPECT_LT(offscreen->Painter().SizedCopies(), copies);
}

TEST_F(OffscreenRenderTest, AGrowingImageKeepsItsCopiesWithinTheBudget) {
    auto offscreen = Make(540, 960);
    ASSERT_TRUE(offscreen);
    Image& board = Controls::Picture(root, "Board", "Brick_3", {100, 100}, {});
    std::size_t largest = 0;
    // A size a frame, as a popup opening or a figure gliding home draws itself.
    for (int side = 100; side < 1000; side += 5) {
        board.GetObject()->Rect().sizeDelta = {static_cast<float>(side), static_cast<float>(side)};
        offscreen->DrawNow(world);
        // Measured after every draw, since a peak in the middle of the growth would be gone by the
        // end.
        largest = std::max(largest, offscreen->Painter().SizedCopyBytes());
    }
    // The allowance is 1000 x 1000 pixels of four bytes, 4,000,000 in all. At half scale the
    // largest board, 995 units, covers about 498 pixels a side, or roughly one million bytes, so
    // it is an ample upper limit for the copy in use.
    EXPECT_LE(largest, offscreen->Painter().SizedCopyBudget() + 1000u * 1000u * 4u)
        << "no more than the budget and the copy of the frame being drawn";
    EXPECT_GT(offscreen->Painter().SizedCopies(), 0u) << "the sizes drawn last stay for reuse";
}

TEST(FontCache, MissingFontFilesAreReportedOnceAndGiveNoGlyphs) {
    // Created before the cache so that whatever the cache logs is caught.
    Engine::LogCapture log;
    Engine::Sdl::FontCache fonts({"/nowhere/Regular.ttf"}, {"/nowhere/Bold.ttf"});
    EXPECT_FALSE(fonts.Available());
    // Asked a second time on purpose: the answer must stay the same without a second message, as
    // the count below confirms.
    EXPECT_FALSE(fonts.Available());
    EXPECT_EQ(fonts.GetGlyph({40, false, 0}, U'A'), nullptr);
    EXPECT_EQ(fonts.LineHeight({40, false, 0}), 0);
    int mentions = 0;
    for (const std::string& line : log.Texts())
        mentions += line.find("no DejaVu Sans font") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

TEST(OffscreenScreen, RefusesAnEmptyImage) {
    std::string error;
    // One side of zero is enough to be refused. The caller gets null, and the reason arrives
    // through `error`.
    EXPECT_EQ(Engine::Sdl::OffscreenScreen::Create(0, 100, {}, error), nullptr);
    EXPECT_NE(error.find("positive size"), std::string::npos);
}

}  // namespace

/*
 * Encodes generated bitmaps to PNG and checks that they decode to the same bytes, in memory and
 * through a file. The encoder is first checked with the test support's decoder, and the engine's
 * own DecodePng is then checked against that encoder. Failures are reported by a false or empty
 * result together with a message in the error string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/art/Png.h"
#include "platform/art/PngRead.h"
#include "support/PngDecoder.h"
#include "support/TempDir.h"

namespace {

using Engine::Art::Bitmap;

// Gives neighbouring pixels different bytes in each channel, so swapped channels, rows or columns
// show up. The casts wrap modulo 256: at x = 7 red is 259 - 256 = 3. Alpha varies too, so colour
// under partly or fully clear pixels must survive.
Bitmap Pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 37);
            p[1] = static_cast<std::uint8_t>(y * 11);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 5);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    }
    return bitmap;
}

TEST(Png, EncodesEveryPixelExactlyForAnySize) {
    // The sizes run from a single pixel to 240,000 bytes of pixel data, more than the 65,535 that
    // one stored deflate block can hold.
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {17, 9}, {300, 200}}) {
        const Bitmap original = Pattern(width, height);
        const Bitmap decoded = TestSupport::DecodePng(Engine::Art::EncodePng(original));
        EXPECT_EQ(decoded.width, width);
        EXPECT_EQ(decoded.height, height);
        EXPECT_EQ(decoded.pixels, original.pixels) << width << " x " << height;
    }
}

TEST(Png, WritesTheFileOrSaysWhyNot) {
    TestSupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(Engine::Art::WritePng(Pattern(8, 8), dir / "out.png", &error)) << error;
    const auto written = Engine::ReadFileText(dir / "out.png");
    ASSERT_TRUE(written);
    EXPECT_EQ(TestSupport::DecodePng(*written).pixels, Pattern(8, 8).pixels);

    EXPECT_FALSE(Engine::Art::WritePng(Bitmap{}, dir / "empty.png", &error));
    EXPECT_EQ(error, "the image is empty");
    // The refusal must leave no empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    // Cleared so that the message checked below can only come from the second failure.
    error.clear();
    EXPECT_FALSE(
        Engine::Art::WritePng(Pattern(2, 2), dir.Path() / "no such folder" / "out.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Png, ReadsBackWhatItWritesAndRefusesWhatIsNotAPictureItWillDraw) {
    const Bitmap original = Pattern(17, 9);
    std::string error;
    const auto read = Engine::Art::DecodePng(Engine::Art::EncodePng(original), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, 17);
    EXPECT_EQ(read->pixels, original.pixels);

    const std::string whole = Engine::Art::EncodePng(original);
    const std::string tooWide = Engine::Art::EncodePng(Bitmap(Engine::Art::kMostPngSide + 1, 1));
    // The oversized picture has to stay last, because the check after the loop reads the message
    // left by the final pass.
    for (const std::string& bytes : {std::string(), std::string("GIF89a not a png"),
                                     whole.substr(0, whole.size() / 2), tooWide}) {
        error.clear();
        EXPECT_FALSE(Engine::Art::DecodePng(bytes, &error)) << bytes.size();
        EXPECT_FALSE(error.empty());
    }
    // The message names the refused size: one more than the longest side allowed, by 1.
    EXPECT_NE(error.find("4097 x 1"), std::string::npos) << error;
}

}  // namespace

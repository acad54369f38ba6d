// The desktop icon: a rounded tile, transparent outside, with the corner of a board on it.
#include <gtest/gtest.h>

#include "platform/art/AppIconArt.h"

namespace {

TEST(AppIconTest, EverySizeShowsTheBricksOnARoundedTile) {
    for (const int size : {48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const Engine::Art::Bitmap icon = Engine::Art::MakeAppIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.At(0, 0)[3], 0) << "the tile's corner is rounded off";
        EXPECT_EQ(icon.At(size - 1, size - 1)[3], 0);
        // The top-left cell holds an orange brick, the middle one is an empty, dark cell.
        const int cell = size * 27 / 100;
        const int origin = (size - cell * 3) / 2;
        const std::uint8_t* brick = icon.At(origin + cell / 2, origin + cell * 3 / 4);
        EXPECT_EQ(brick[3], 255);
        EXPECT_GT(brick[0], 200) << "orange: much red";
        EXPECT_LT(brick[2], 120) << "and little blue";
        const std::uint8_t* empty = icon.At(origin + cell * 3 / 2, origin + cell * 3 / 2);
        EXPECT_EQ(empty[3], 255);
        EXPECT_LT(empty[0] + empty[1] + empty[2], 3 * 90) << "dark";
    }
}

}  // namespace

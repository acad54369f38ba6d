// Numbers in log lines and texts: the general format, 7 significant digits for a float and 15
// for a double, without trailing zeros.
#include <gtest/gtest.h>

#include "platform/FloatText.h"

namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(FloatTextTest, AFloatIsWrittenWithAtMostSevenSignificantDigits) {
    // A rate of the difficulty tuning, summed in float as the game sums it: 0.91999996.
    const float rate = 0.9f + 0.02f * 1;
    for (const FloatCase c :
         {FloatCase{0.5f, "0.5"}, FloatCase{rate, "0.92"}, FloatCase{1.0f, "1"},
          FloatCase{0.049999997f, "0.05"}, FloatCase{-2.25f, "-2.25"}, FloatCase{90.0f, "90"},
          FloatCase{0.3f, "0.3"}, FloatCase{1234567.0f, "1234567"}}) {
        EXPECT_EQ(Engine::FloatText(c.value), c.text) << c.value;
    }
}

TEST(FloatTextTest, ADoubleIsWrittenWithAtMostFifteen) {
    EXPECT_EQ(Engine::FloatText(0.5), "0.5");
    EXPECT_EQ(Engine::FloatText(0.1 + 0.2), "0.3");
    EXPECT_EQ(Engine::FloatText(0.123456789012), "0.123456789012");
    // Widened to a double, the float sum shows the digits a float text leaves out.
    EXPECT_EQ(Engine::FloatText(static_cast<double>(0.9f + 0.02f)), "0.919999957084656");
}

}  // namespace

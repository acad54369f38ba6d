// What the menus and the splash write for the player, worked out from the numbers they show.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "screens/boot/BootSplash.h"
#include "screens/main/ClassicBestScore.h"
#include "screens/packmap/PackAdventurePopup.h"

namespace {

// An empty optional stands for a hidden line, expected for zero and for negative scores. The other
// cases sit on both sides of the first comma, 999 and 1,000, and go up to the largest int with
// three commas.
TEST(PlayerTextsTest, TheBestScoreLineGroupsThousandsAndIsHiddenWithNothingScored) {
    const struct {
        int best;
        std::optional<std::string> line;
    } cases[] = {
        {0, std::nullopt},        {-5, std::nullopt},          {7, "BEST 7"},
        {999, "BEST 999"},        {1000, "BEST 1,000"},        {12480, "BEST 12,480"},
        {100000, "BEST 100,000"}, {1234567, "BEST 1,234,567"}, {INT_MAX, "BEST 2,147,483,647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassicBestScore::LineFor(c.best), c.line) << c.best;
}

// The cleared count is held between 0 and the pack's size: 30 of 27 reads 27, -1 reads 0, and with
// a size of 0 even 2 cleared levels read 0.
TEST(PlayerTextsTest, ThePackTitleCountsTheClearedLevelsWithinThePack) {
    const struct {
        int cleared;
        int count;
        const char* title;
    } cases[] = {
        {0, 27, "Heart \u00b7 0 / 27"},
        {3, 27, "Heart \u00b7 3 / 27"},
        {27, 27, "Heart \u00b7 27 / 27"},
        {30, 27, "Heart \u00b7 27 / 27"},  // the cheat panel can move the index past the end
        {-1, 27, "Heart \u00b7 0 / 27"},
        {2, 0, "Heart \u00b7 0 / 0"},  // a pack without its file
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackAdventurePopup::TitleOf("Heart", c.cleared, c.count), c.title)
            << c.cleared << " of " << c.count;
}

// The bar is never narrower than it is high, which leaves room for its round ends, and the
// fraction spreads over the rest. For 1/16 that is 44 + 676 / 16 = 86.25; fractions below 0 or
// above 1 are held at the ends.
TEST(PlayerTextsTest, TheLoadingBarIsAPillFromItsFirstStepToAFullTrack) {
    constexpr float kTrack = 720;
    constexpr float kHeight = 44;
    const struct {
        float fraction;
        float width;
    } cases[] = {
        {0, kHeight},
        {1.0f / 16, kHeight + (kTrack - kHeight) / 16},
        {0.5f, (kTrack + kHeight) / 2},
        {1, kTrack},
        {1.5f, kTrack},
        {-1, kHeight},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(BootSplash::FillWidth(c.fraction, kTrack, kHeight), c.width) << c.fraction;
}

// Steps count from 1 to 16; the numbers just outside must give an empty string, so that a caller
// can still print the result.
TEST(PlayerTextsTest, EveryStepOfTheBootHasANameForTheLog) {
    for (int step = 1; step <= 16; ++step)
        EXPECT_STRNE(BootSplash::StepNameOf(step), "") << step;
    EXPECT_STREQ(BootSplash::StepNameOf(0), "");
    EXPECT_STREQ(BootSplash::StepNameOf(17), "");
}

}  // namespace

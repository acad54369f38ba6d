/*
 * Checks the words that tell how often a new pack comes, first on lists of periods built from day
 * counts and then on the shipped configuration. For the shipped list the same words must turn up
 * in both texts of a house ad made after the configuration is loaded. The asset path, the
 * configuration and the log echo are shared by the whole process, so the second test puts them
 * back at its end.
 */
#include "persistence/PackCadence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/GameConfig.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/ads/HouseAdContent.h"

namespace {

// "2026-03-01" moved on by `days`.
std::string DateAfter(int days) {
    using namespace std::chrono;
    // Adding days to sys_days carries over month ends: 31 days after 2026-03-01 is 2026-04-01.
    const year_month_day date{sys_days{2026y / March / 1} + std::chrono::days{days}};
    char text[16];
    // The date takes ten characters and a terminator, which fit in the 16 bytes. The returned
    // string is a copy, so the local buffer may go.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Back-to-back periods of the given lengths in days, as the shipped list is laid out: each
// ends on the last second of its last day, the next starts at the following midnight.
std::vector<PackPeriodData> BackToBack(std::initializer_list<int> lengths) {
    std::vector<PackPeriodData> periods;
    int start = 0;
    for (const int length : lengths) {
        // The last day belongs to the period, hence length - 1. Lengths {14, 14} give Pack0 from
        // 2026-03-01 to 2026-03-14 and Pack1 from 2026-03-15 to 2026-03-28.
        periods.push_back({"Pack" + std::to_string(periods.size()), DateAfter(start) + " 00:00:00",
                           DateAfter(start + length - 1) + " 23:59:59"});
        start += length;
    }
    return periods;
}

TEST(PackCadenceTest, TheWordsFollowTheSpacingOfThePeriods) {
    // Spacings of whole weeks are told in weeks, others in days. The lengths {14, 7, 14, 14, 14}
    // put the starts on days 0, 14, 21, 35 and 49, so the gaps are 14, 7, 14 and 14, and the one
    // short gap does not change the words.
    const struct {
        const char* what;
        std::vector<PackPeriodData> periods;
        const char* words;
    } cases[] = {
        {"two-week periods", BackToBack({14, 14, 14}), "every 2 weeks"},
        {"weekly periods", BackToBack({7, 7, 7, 7}), "every week"},
        {"daily periods", BackToBack({1, 1, 1}), "every day"},
        {"ten-day periods", BackToBack({10, 10}), "every 10 days"},
        {"three-week periods", BackToBack({21, 21}), "every 3 weeks"},
        {"one odd period among two-week ones", BackToBack({14, 7, 14, 14, 14}), "every 2 weeks"},
        {"a single period: its length", BackToBack({14}), "every 2 weeks"},
        {"no period", {}, ""},
        {"unreadable dates", {{"A", "soon", "later"}, {"B", "never", "ever"}}, ""},
        {"a single period ending before it starts",
         {{"A", "2026-03-10 00:00:00", "2026-03-01 00:00:00"}},
         ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackCadence::Of(c.periods), c.words) << c.what;
}

TEST(PackCadenceTest, TheHouseAdAndItsBannerSayTheShippedCadenceInTheSameWords) {
    Engine::Debug::SetEchoToStderr(false);
    const std::filesystem::path previous = Engine::Paths::AssetData();
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    std::string error;
    ASSERT_TRUE(GameConfig::LoadShipped(&error)) << error;
    const std::string cadence = PackCadence::Of(GameConfig::Current().PackPeriods());
    // With an empty cadence the searches below would look only for "a new pack " and prove nothing
    // about the words.
    ASSERT_FALSE(cadence.empty());

    const Engine::HouseAdContent ad;
    EXPECT_NE(ad.body.find("a new pack " + cadence), std::string::npos) << ad.body;
    EXPECT_NE(ad.bannerLine.find("a new pack " + cadence), std::string::npos) << ad.bannerLine;

    // The cadence is static and is emptied before the second ad is made; the texts of the first ad
    // are const and stay as they were.
    Engine::HouseAdContent::SetPackCadence("");
    const Engine::HouseAdContent unknown;
    EXPECT_EQ(unknown.body.find("every"), std::string::npos)
        << "without periods the ad promises no cadence: " << unknown.body;
    EXPECT_EQ(unknown.bannerLine.find("every"), std::string::npos) << unknown.bannerLine;
    GameConfig::Current() = GameConfig();
    Engine::Paths::SetAssetData(previous);
    Engine::Debug::SetEchoToStderr(true);
}

}  // namespace

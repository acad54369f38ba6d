// What the event log receives at the end of a classic game, in order and with every
// parameter in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndOfGameScenario.h"

namespace {

using Scenario::EndOfGameRun;

// Compares event lines with patterns in which `key=*` takes any value.
void ExpectEvents(const std::vector<std::string>& lines, const std::vector<std::string>& patterns) {
    ASSERT_EQ(lines.size(), patterns.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(Scenario::EventMatches(lines[i], patterns[i]))
            << lines[i] << "\n  expected " << patterns[i];
    }
}

// The banner comes up with the scene, a second in, and pays for its first showing.
constexpr const char* kBannerImpression =
    R"(analytics ad_impression ad_platform="house_mediation" ad_source="HouseAds" )"
    R"(ad_unit_name="desktop-banner" ad_format="BANNER" value=0.0004 currency="USD")";

// The "playtime" parameter of a line, or -1.
double PlaytimeOf(const std::string& line) {
    const std::size_t at = line.find(" playtime=");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + 10));
}

TEST(EndOfGameEvents, ARevivePaidByARewardedAd) {
    // One revive used already: the offer counts this one as the second.
    const Scenario::EndingGame game{
        .gameTryCount = 3, .score = 50, .topScore = 100, .reviveCount = 1};
    EndOfGameRun run(game, {{"duration", 1.0}});
    ASSERT_TRUE(run.AdvanceUntilButton("reviveButton", 3));
    run.Press("reviveButton");
    ASSERT_TRUE(run.AdvanceUntilButton("adCloseButton", 3));
    run.Press("adCloseButton");
    run.Advance(0.5);
    const std::vector<std::string> events = run.TakeEvents();
    ExpectEvents(
        events,
        {
            kBannerImpression,
            "quillo REWARD connected_days=0 highscore=100 score=50 sequence=2",
            "quillo REWARD_CLICK connected_days=0 highscore=100 score=50 sequence=2",
            "quillo REWARD_CALL",
            R"(analytics ad_impression ad_platform="house_mediation" ad_source="HouseAds" )"
            R"(ad_unit_name="desktop-rewarded" ad_format="REWARDED" value=0.012 currency="USD")",
            "quillo REWARD_COMPLETE connected_days=0 highscore=100 score=50 playtime=*",
            "attribution ads_reward",
        });
    ASSERT_EQ(events.size(), 7u);
    EXPECT_GE(PlaytimeOf(events[5]), game.playTime) << "the saved game's seconds count on";
}

TEST(EndOfGameEvents, AnInterstitialBeforeTheResultThenAReplay) {
    const Scenario::EndingGame game{
        .gameTryCount = 6, .score = 50, .topScore = 100, .reviveCount = 2};
    EndOfGameRun run(game, {{"duration", 2.0}});
    ASSERT_TRUE(run.AdvanceUntilButton("adCloseButton", 6));
    run.Press("adCloseButton");
    ASSERT_TRUE(run.AdvanceUntilButton("replayButton", 2));
    const std::vector<std::string> events = run.TakeEvents();
    ExpectEvents(
        events,
        {
            kBannerImpression,
            "quillo RESULT connected_days=0 highscore=100 score=50 playtime=* combo=2 line=3 "
            "continue=2 wave=4",
            "quillo INTERSTITIAL_CALL",
            R"(analytics ad_impression ad_platform="house_mediation" ad_source="HouseAds" )"
            R"(ad_unit_name="desktop-interstitial" ad_format="INTER" value=0.004 currency="USD")",
            "quillo INTERSTITIAL_COMPLETE connected_days=0 highscore=100 score=50 playtime=*",
            "attribution ads_interstitial",
        });
    ASSERT_EQ(events.size(), 6u);
    // The play time stops at the result step: the ad's seconds do not count.
    EXPECT_GE(PlaytimeOf(events[1]), game.playTime);
    EXPECT_EQ(PlaytimeOf(events[4]), PlaytimeOf(events[1]));

    run.Press("replayButton");
    ExpectEvents(run.TakeEvents(),
                 {R"(quillo START connected_days=0 highscore=100 playcount=6 category="result")"});
}

}  // namespace

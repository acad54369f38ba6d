/*
 * Shared groundwork for the advertising tests: it builds a game configuration from JSON, counts
 * the controller's callbacks, and prepares and clears the process-wide services around each test.
 * Time is advanced in whole frames of the virtual clock, so waits are exact and cost no real time.
 */
#include "ads/AdTestSupport.h"

#include <cmath>

#include "ads/AdImpressionReport.h"
#include "platform/Json.h"

namespace AdTests {

// The configuration goes through the real parser as text, so the tests depend on the same key
// names as the game's asset. An empty unit string is passed on as it is.
GameConfig AdConfig(const std::string& sdkKey, const std::string& interstitialUnit,
                    const std::string& rewardedUnit, const std::string& bannerUnit) {
    Engine::Json asset = Engine::Json::object();
    asset["_classicModePreset"] = {{"name", "ViredOdeza"}, {"gameTemplate", "ViredOdeza"}};
    asset["_adventureModePreset"] = {{"name", "ViredOdeza_Adventure"},
                                     {"gameTemplate", "ViredOdeza_Adventure"}};
    asset["_mediationSdkKey"] = sdkKey;
    asset["_googleRewardADUnitID"] = rewardedUnit;
    asset["_googleInterstitialADUnitID"] = interstitialUnit;
    asset["_googleBannerADUnitID"] = bannerUnit;
    std::string error;
    std::optional<GameConfig> config = GameConfig::Parse(asset.dump(), "test", &error);
    EXPECT_TRUE(config) << error;
    // A failed parse is already recorded as a test failure; the default value just lets the test
    // go on without reading an empty optional.
    return config ? *config : GameConfig{};
}

// The handlers hold a pointer to this object, so it must outlive them or the controller must be
// reset first. A second call would count each callback twice.
void CallbackCounts::Listen() {
    using C = AdvertisementController;
    C::InterstitialAdDisplayFailedAction.Add([this] { ++interstitialDisplayFailed; });
    C::InterstitialAdEndAction.Add([this] { ++interstitialEnd; });
    C::InterstitialAdHiddenAction.Add([this] { ++interstitialHidden; });
    C::RewardedAdDisplayFailedAction.Add([this] { ++rewardedDisplayFailed; });
    C::ReceiveRewardAction.Add([this] { ++rewardReceived; });
    C::RewardedAdDisplayedAction.Add([this] { ++rewardedDisplayed; });
    C::RewardedAdHiddenAction.Add([this] { ++rewardedHidden; });
}

void AdWorldTest::SetUp() {
    echo_ = Engine::Debug::SetEchoToStderr(false);
    LogEventController::SetAnalyticsService(analytics);
    counts.Listen();
}

void AdWorldTest::TearDown() {
    // The reset comes while counts is still alive, as the fixture's members are destroyed after
    // TearDown.
    AdvertisementController::Reset();
    LogEventController::Reset();
    Engine::Network::SetInternetReachability(
        Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Debug::SetEchoToStderr(echo_);
}

void AdWorldTest::RunSeconds(double seconds) {
    // Rounding matters for waits such as 2 - 1/60 seconds: the product may land just under 119,
    // and truncation would run 118 frames.
    world.RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

std::vector<Engine::FakeAnalyticsService::LoggedEvent> AdWorldTest::Impressions() const {
    std::vector<Engine::FakeAnalyticsService::LoggedEvent> found;
    for (const auto& event : analytics->Events()) {
        if (event.Name == AdImpressionReport::kEventName)
            found.push_back(event);
    }
    return found;
}

}  // namespace AdTests

/*
 * Drives the house-ad provider over a fake SDK and checks its load retries, its answers to shows,
 * its fallbacks and the banner's size. Time comes from the world's virtual clock, so waits of
 * seconds are run as frames. The SDK fake raises nothing itself: a test invokes a static callback
 * event where the real SDK would report, then compares the results, the SDK's counts or the load
 * times.
 */
#include <gtest/gtest.h>

#include "ads/CombinedAdsTestKit.h"
#include "ads/combined/CrossPromotionAdvertisementsService.h"
#include "ads/combined/CrossPromotionBannerAds.h"
#include "ads/combined/CrossPromotionFullscreenAds.h"
#include "crosspromotion/CrossPromotionCallbacks.h"
#include "framework/identity/UserInformation.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

using namespace CombinedAdsTests;
using Quillo::Ads::CrossPromotionAdvertisementsService;
using Quillo::CrossPromotion::AdErrorType;
using Quillo::CrossPromotion::CrossPromotionCallbacks;
using SdkType = Quillo::CrossPromotion::AdType;

// The house-ad provider over a scripted SDK, in a virtual-clock world of 60 frames a second.
class CrossPromotionAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        // Loads are stamped in the world's own time, which RunSeconds moves on, so delays are
        // measured without real waiting.
        sdk.clock = [this] { return world.GetClock().UnscaledTime(); };
    }
    void TearDown() override {
        CrossPromotionCallbacks::Reset();
        // The echo setting is process-wide, so the value found in SetUp is put back.
        Engine::Debug::SetEchoToStderr(echo_);
    }
    // Adding 0.5 rounds to the nearest frame, so a product such as 1.9 * 60 that lands just under
    // 114 still gives 114 frames.
    void RunSeconds(double seconds) { world.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    Quillo::Ads::ResultCallback Record() {
        return [this](bool s, bool c, AdType t) { results.emplace_back(s, c, t); };
    }
    // The seconds between the first load of the kind and each later one.
    std::vector<long> LoadDelays(SdkType type) const {
        std::vector<long> delays;
        const auto& loads = sdk.loads.at(type);
        // Rounding to whole seconds absorbs the frames between a due time and its load, and the
        // small overrun of the tests' waits.
        for (double at : loads)
            delays.push_back(std::lround(at - loads.front()));
        return delays;
    }
    static void FailLoad(SdkType type) {
        CrossPromotionCallbacks::Of(type).OnLoadFailedEvent.Invoke(AdErrorType::NoAdData, "none");
    }

    Engine::World world;
    Engine::LogCapture log;
    FakeCrossPromotionSdk sdk;
    Quillo::GameEvent::GameEventManager bus;
    Quillo::UserId::UserInformation user{"user-7", "device-7"};
    // Declared after the bus, user and SDK it is given, so they are built before it and destroyed
    // after it.
    CrossPromotionAdvertisementsService provider{
        "house-key", false, *Quillo::Util::CoroutineManager::Instance(), bus, user, sdk};
    std::vector<Result> results;

private:
    bool echo_ = true;
};

TEST_F(CrossPromotionAdsTest, FullscreenLoadsAreTriedThreeTimesTwoSecondsApartThenGiveUp) {
    for (const auto& [type, sdkType] : {std::pair{AdType::Interstitial, SdkType::Interstitial},
                                        std::pair{AdType::Reward, SdkType::Reward}}) {
        SCOPED_TRACE(static_cast<int>(type));
        provider.Register(type, "ignored");
        provider.Show(type, Record(), nullptr, {});  // waits for an ad
        EXPECT_EQ(sdk.shows[sdkType], 1);
        auto& ad = dynamic_cast<Quillo::Ads::CrossPromotionFullscreenAds&>(*provider.AdOf(type));
        for (int failure = 1; failure <= 2; ++failure) {
            FailLoad(sdkType);
            // The counter moves to the next attempt at the failure itself, two seconds before that
            // load is made: after failure 1 it reads 2 while one load is recorded.
            EXPECT_EQ(ad.LoadAttempts(), failure + 1);
            RunSeconds(1.9);
            EXPECT_EQ(sdk.loads[sdkType].size(), static_cast<std::size_t>(failure));
            RunSeconds(0.2);
        }
        EXPECT_EQ(LoadDelays(sdkType), (std::vector<long>{0, 2, 4}));
        EXPECT_TRUE(results.empty());
        FailLoad(sdkType);  // the third failure: given up, the waiting show hears of it
        // Ten seconds is far past the two-second wait, so a fourth load would be seen here.
        RunSeconds(10);
        EXPECT_EQ(sdk.loads[sdkType].size(), 3u);
        EXPECT_EQ(ad.LoadAttempts(), 0);
        EXPECT_FALSE(ad.IsRunning());
        EXPECT_EQ(results, (std::vector<Result>{{false, false, type}}));
        results.clear();
    }
}

TEST_F(CrossPromotionAdsTest, BannerRetriesAfterTwoFourAndSixSecondsThenStops) {
    provider.Register(AdType::Banner, "");
    auto& banner =
        dynamic_cast<Quillo::Ads::CrossPromotionBannerAds&>(*provider.AdOf(AdType::Banner));
    for (int retry = 1; retry <= 3; ++retry) {
        FailLoad(SdkType::Banner);
        EXPECT_EQ(banner.LoadRetries(), retry);
        // Retry n is due 2n seconds after its failure, so the loads fall at 0, 2, 2 + 4 = 6 and 6
        // + 6 = 12.
        RunSeconds(2.0 * retry + 0.1);
    }
    EXPECT_EQ(LoadDelays(SdkType::Banner), (std::vector<long>{0, 2, 6, 12}));
    FailLoad(SdkType::Banner);
    // A further retry on the same pattern would be due after 8 seconds, well inside these 20.
    RunSeconds(20);
    EXPECT_EQ(sdk.loads[SdkType::Banner].size(), 4u);
    EXPECT_EQ(banner.LoadRetries(), 0);
    // Given up, not stuck: showing the banner tries again.
    provider.Show(AdType::Banner, Record(), nullptr, {});
    EXPECT_EQ(sdk.loads[SdkType::Banner].size(), 5u);
    EXPECT_TRUE(results.empty());  // nothing to show yet
}

TEST_F(CrossPromotionAdsTest, ClosingAnswersByKindAndByHowFarTheRewardWasWatched) {
    provider.Register(AdType::Interstitial, "");
    provider.Register(AdType::Reward, "");
    sdk.loaded[SdkType::Interstitial] = sdk.loaded[SdkType::Reward] = true;

    provider.Show(AdType::Reward, Record(), nullptr, {});
    provider.Show(AdType::Reward, Record(), nullptr, {});  // while one runs: fails at once
    // A close alone answers {false, true}; a finish before the close answers {true, false}. The
    // refused second show has already answered {false, false}, ahead of the one still running.
    CrossPromotionCallbacks::Reward().OnDisplayClosedEvent.Invoke();  // closed before its end
    provider.Show(AdType::Reward, Record(), nullptr, {});
    CrossPromotionCallbacks::Reward().OnDisplayFinishedEvent.Invoke();
    CrossPromotionCallbacks::Reward().OnDisplayClosedEvent.Invoke();

    provider.Show(AdType::Interstitial, Record(), nullptr, {});
    provider.Show(AdType::Interstitial, Record(), nullptr, {});  // while one runs: ignored
    EXPECT_TRUE(provider.IsAdsShowing(AdType::Interstitial));
    CrossPromotionCallbacks::Interstitial().OnDisplayClosedEvent.Invoke();
    EXPECT_EQ(results, (std::vector<Result>{{false, false, AdType::Reward},
                                            {false, true, AdType::Reward},
                                            {true, false, AdType::Reward},
                                            {true, true, AdType::Interstitial}}));
    // The refused shows did not reach the SDK: of three reward calls two did, of two interstitial
    // calls one.
    EXPECT_EQ(sdk.shows[SdkType::Reward], 2);
    EXPECT_EQ(sdk.shows[SdkType::Interstitial], 1);
}

TEST_F(CrossPromotionAdsTest, TheSdkFallbackDropsTheShowWithoutAnAnswer) {
    provider.Register(AdType::Interstitial, "");
    provider.Show(AdType::Interstitial, Record(), nullptr, {});
    // The combined service reacts to this same event by trying its next provider, which then gives
    // the answer. An answer from here as well would report one show twice, so the show is dropped
    // in silence.
    CrossPromotionCallbacks::Interstitial().OnFallbackEvent.Invoke();
    EXPECT_FALSE(provider.IsAdsShowing(AdType::Interstitial));
    CrossPromotionCallbacks::Interstitial().OnDisplayClosedEvent.Invoke();
    EXPECT_TRUE(results.empty());
    // Closing a running full-screen house ad is not supported: said, and nothing breaks.
    sdk.loaded[SdkType::Interstitial] = true;
    provider.Show(AdType::Interstitial, Record(), nullptr, {});
    provider.CloseAds(AdType::Interstitial);
    EXPECT_TRUE(log.Contains("Trying to close a wrong method."));
    EXPECT_TRUE(provider.IsAdsShowing(AdType::Interstitial));
}

TEST_F(CrossPromotionAdsTest, ProviderInitialisesTheSdkAndFallsBackWhenItCannotShow) {
    int initialized = 0;
    provider.InitializedEvent().Add([&] { ++initialized; });
    provider.Initialize();
    provider.Initialize();  // subscribes once
    EXPECT_EQ(sdk.initializedWith, "house-key");
    CrossPromotionCallbacks::OnInitializedEvent.Invoke();
    // The event is raised once; a second subscription from the repeated Initialize would make this
    // 2.
    EXPECT_EQ(initialized, 1);

    int fallbacks = 0;
    provider.Register(AdType::MREC, "");
    EXPECT_EQ(provider.AdOf(AdType::MREC), nullptr);
    provider.Show(AdType::MREC, Record(), [&] { ++fallbacks; }, {});
    provider.Register(AdType::Reward, "");
    sdk.initialized = false;
    provider.Show(AdType::Reward, Record(), [&] { ++fallbacks; }, {});
    // With the SDK not initialised and no fallback to call, the show has to answer with a failure,
    // or its caller would hear nothing.
    provider.Show(AdType::Reward, Record(), nullptr, {});
    EXPECT_EQ(fallbacks, 2);
    EXPECT_EQ(results, (std::vector<Result>{{false, false, AdType::Reward}}));
}

TEST_F(CrossPromotionAdsTest, BannerShowsOnTheBusAndIsSizedForTheScreen) {
    int shown = 0, hidden = 0;
    bus.RegisterEvent<Quillo::GameEvent::ShowBannerEvent>(this, [&](const auto&) { ++shown; });
    bus.RegisterEvent<Quillo::GameEvent::HideBannerEvent>(this, [&](const auto&) { ++hidden; });
    provider.Register(AdType::Banner, "");
    CrossPromotionCallbacks::Banner().OnLoadedEvent.Invoke();
    sdk.loaded[SdkType::Banner] = true;
    EXPECT_TRUE(provider.IsAdReady(AdType::Banner));
    provider.Show(AdType::Banner, Record(), nullptr, {});
    provider.Show(AdType::Banner, Record(), nullptr, {});  // already showing
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Banner}}));
    EXPECT_EQ(shown, 1);
    provider.CloseAds(AdType::Banner);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(sdk.closes[SdkType::Banner], 1);

    // 1080 pixels at 400 dpi are 2.7 inches: the banner is 50 x 2.7 high.
    const Engine::Rect phone = provider.GetBannerSize();
    EXPECT_FLOAT_EQ(phone.width, 320);
    EXPECT_FLOAT_EQ(phone.height, 135);
    // y is the height less half of the 1920-pixel screen: 135 - 960 = -825.
    EXPECT_FLOAT_EQ(phone.y, 135 - 960);
    sdk.dpi = 100;  // 10.8 inches, held to 3.5
    EXPECT_FLOAT_EQ(provider.GetBannerSize().height, 175);
    sdk.tablet = true;
    // The dpi is still 100, where a phone gets 175; a tablet takes 60 instead.
    EXPECT_FLOAT_EQ(provider.GetBannerSize().height, 60);
}

}  // namespace

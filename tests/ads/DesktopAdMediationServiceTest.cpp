/*
 * Runs the game's ad controller against the desktop ad network inside a simulated world, and
 * checks full-screen ads, banners, load retries and the reported state. Settings passed as JSON
 * choose durations, load delays and failures. A test asks the controller for an ad, runs frames,
 * then reads the views in the world, the notification counts and the impressions. Notifications
 * come out of the frame loop, so a frame has to run between an action and the check of its effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdTestSupport.h"
#include "ads/AdvertisementController.h"
#include "platform/services/ads/BannerAdView.h"
#include "platform/services/ads/DesktopAdMediationService.h"
#include "platform/services/ads/HouseAdView.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using AdTests::AdConfig;
using Engine::DesktopAdMediationService;
using Engine::HouseAdView;

// A value that is easy to find, so the last test can search the state and the log for it.
constexpr const char* kSdkKey = "do-not-print-this-key";

// The game's ad controller over the desktop's house-ad network, both driven by the frame loop.
class DesktopAdsTest : public AdTests::AdWorldTest {
protected:
    void SetUp() override {
        AdWorldTest::SetUp();
        // Input is handled inside the frame, so a queued key such as Escape has no effect until
        // the world runs.
        world.SetInputStage([this] { input.Process(world); });
    }

    // Installs the network with `patch` over its default settings and initialises the ads.
    void Start(const Engine::Json& patch) {
        Engine::AdNetworkSettings settings;
        std::string error;
        ASSERT_TRUE(settings.Apply(patch, &error)) << error;
        network = std::make_shared<DesktopAdMediationService>(settings);
        // The network is installed before the controller is initialised, so that the
        // initialisation reaches this one.
        AdvertisementController::SetMediationService(network);
        controller = AdvertisementController::Instance();
        controller->InitializeAllAds(AdConfig(kSdkKey, "inter", "reward", "banner"));
        world.RunFrame();
        ASSERT_TRUE(network->IsInitialized());
    }
    // The full-screen ads become ready one load delay after initialisation. A failed ASSERT leaves
    // this helper only; the calling test runs on.
    void StartReady(const Engine::Json& patch) {
        Start(patch);
        RunSeconds(network->Settings().loadDelay);
        ASSERT_TRUE(AdvertisementController::IsInitialized());
    }

    // Looked up afresh at each call: the view goes away when its ad closes, so a kept pointer
    // would dangle.
    HouseAdView* View() const { return world.FindObjectOfType<HouseAdView>(); }
    Engine::Object* CloseButton() const {
        // Finds the button while it is inactive too, which lets a test check that it is hidden
        // before the ad ends.
        return View() ? View()->GetObject()->Find(HouseAdView::kCloseButtonName) : nullptr;
    }
    void PressClose() {
        ASSERT_NE(CloseButton(), nullptr);
        CloseButton()->GetComponent<Engine::UI::Button>()->Press();
    }

    Engine::UI::EventSystem input;
    std::shared_ptr<DesktopAdMediationService> network;
    AdvertisementController* controller = nullptr;
};

TEST_F(DesktopAdsTest, ARewardedAdWatchedToTheEndPaysItsRewardThenOffersTheCloseButton) {
    StartReady({{"duration", 5}, {"loadDelay", 1}});
    controller->ShowRewardAd();
    world.RunFrame();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(network->ShownAdView(), View());
    EXPECT_EQ(counts.rewardedDisplayed, 1);
    // The countdown rounds up: just under 5 seconds left reads "5", and about half a second left
    // reads "1".
    EXPECT_EQ(View()->CountdownText(), "5");
    EXPECT_FALSE(CloseButton()->ActiveSelf());

    RunSeconds(4.5);
    EXPECT_EQ(View()->CountdownText(), "1");
    PressClose();  // not there yet: nothing happens
    world.RunFrame();
    EXPECT_EQ(counts.rewardReceived, 0);
    EXPECT_TRUE(Impressions().empty());
    EXPECT_NE(View(), nullptr);

    // This completes the 5 seconds: the reward, the impression and the close button come together.
    RunSeconds(0.5);
    EXPECT_EQ(counts.rewardReceived, 1);
    EXPECT_TRUE(View()->IsClosable());
    EXPECT_TRUE(CloseButton()->ActiveInHierarchy());
    ASSERT_EQ(Impressions().size(), 1u);
    EXPECT_EQ(std::get<std::string>(Impressions()[0].Parameters[0].Value),
              DesktopAdMediationService::kPlatformName);
    EXPECT_EQ(std::get<std::string>(Impressions()[0].Parameters[3].Value), "REWARDED");

    PressClose();
    EXPECT_EQ(counts.rewardedHidden, 0) << "the notification comes from the frame loop";
    world.RunFrame();
    EXPECT_EQ(counts.rewardedHidden, 1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(network->ShownAdView(), nullptr);
    EXPECT_FALSE(network->CloseShownAd());
    EXPECT_EQ(counts.rewardedDisplayFailed, 0);
    EXPECT_EQ(counts.rewardReceived, 1);

    RunSeconds(1);
    EXPECT_TRUE(AdvertisementController::IsRewardAdLoaded()) << "the next ad is loaded";
}

TEST_F(DesktopAdsTest, AnAdClosedBeforeItsEndEarnsNothing) {
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"escape key", [this] { input.QueueKeyDown("Escape"); }},
        {"service call", [this] { EXPECT_TRUE(network->CloseShownAd()); }},
    };
    StartReady({{"duration", 5}, {"loadDelay", 0.5}});
    for (const auto& [name, close] : closers) {
        // The counts run on through both rounds, so each round is compared with its own start.
        const int hiddenBefore = counts.rewardedHidden;
        controller->ShowRewardAd();
        RunSeconds(2);
        ASSERT_NE(View(), nullptr) << name;
        close();
        RunSeconds(0.1);
        EXPECT_EQ(counts.rewardedHidden, hiddenBefore + 1) << name;
        EXPECT_EQ(View(), nullptr) << name;
        RunSeconds(1);  // the next ad loads
    }
    EXPECT_EQ(counts.rewardReceived, 0);
    EXPECT_TRUE(Impressions().empty());
}

TEST_F(DesktopAdsTest, AnInterstitialEndsWhenItHasRunItsDuration) {
    StartReady({{"duration", 2}, {"loadDelay", 1}});
    controller->ShowInterstitialAd();
    // The end comes after 2 seconds and is separate from hiding: the ad stays up until its close
    // button is pressed.
    RunSeconds(1);
    EXPECT_EQ(counts.interstitialEnd, 0);
    RunSeconds(1.1);
    EXPECT_EQ(counts.interstitialEnd, 1);
    ASSERT_EQ(Impressions().size(), 1u);
    EXPECT_EQ(std::get<std::string>(Impressions()[0].Parameters[3].Value), "INTER");
    PressClose();
    world.RunFrame();
    EXPECT_EQ(counts.interstitialHidden, 1);
    EXPECT_EQ(counts.interstitialDisplayFailed, 0);
}

TEST_F(DesktopAdsTest, WithoutFillLoadsFailAndAreRetriedUntilTheNetworkFillsAgain) {
    // StartReady would not do here: without an interstitial the controller does not count as
    // initialised.
    Start({{"interstitialFill", false}, {"loadDelay", 0.5}});
    RunSeconds(0.5);
    EXPECT_EQ(AdvertisementController::InterstitialAdLoadRetryAttempt(), 1);
    EXPECT_TRUE(AdvertisementController::IsRewardAdLoaded());
    // The first retry waits 2 seconds and its load takes 0.5; the next waits 4. Loads therefore
    // fail at about 0.5 and 3 seconds, and the third, filled by then, ends at about 7.5.
    RunSeconds(2 + 0.5);
    EXPECT_EQ(AdvertisementController::InterstitialAdLoadRetryAttempt(), 2);
    EXPECT_FALSE(AdvertisementController::IsInitialized());

    std::string error;
    ASSERT_TRUE(network->ApplySettings({{"interstitialFill", true}}, &error)) << error;
    RunSeconds(4 + 0.5);
    EXPECT_EQ(AdvertisementController::InterstitialAdLoadRetryAttempt(), 0);
    EXPECT_TRUE(AdvertisementController::IsInitialized());
}

TEST_F(DesktopAdsTest, AnAdThatFailsToDisplayIsReportedOnceAndReplaced) {
    StartReady({{"displayFails", true}, {"loadDelay", 1}});
    controller->ShowRewardAd();
    EXPECT_EQ(counts.rewardedDisplayFailed, 0) << "the notification comes from the frame loop";
    world.RunFrame();
    EXPECT_EQ(counts.rewardedDisplayFailed, 1);
    EXPECT_EQ(View(), nullptr);
    // The 5 seconds also cover the three-second display timeout, which must not report the same
    // failure again.
    RunSeconds(5);
    EXPECT_EQ(counts.rewardedDisplayFailed, 1);
    EXPECT_TRUE(AdvertisementController::IsRewardAdLoaded());
}

TEST_F(DesktopAdsTest, AnAdThatNeverDisplaysTimesOutAfterThreeSeconds) {
    StartReady({{"neverDisplays", true}, {"loadDelay", 1}});
    controller->ShowInterstitialAd();
    RunSeconds(2.9);
    EXPECT_EQ(counts.interstitialDisplayFailed, 0);
    // 2.9 + 0.1 reaches the three-second limit; the check before it shows that nothing is reported
    // early.
    RunSeconds(0.1);
    EXPECT_EQ(counts.interstitialDisplayFailed, 1);
    EXPECT_EQ(View(), nullptr);
    RunSeconds(5);
    EXPECT_EQ(counts.interstitialDisplayFailed, 1);
}

TEST_F(DesktopAdsTest, TheBannerIsAStripAtTheBottomWhileShownAndPaysEachAppearance) {
    StartReady({{"loadDelay", 1}});
    controller->ShowBannerAd();
    world.RunFrame();
    auto* banner = world.FindObjectOfType<Engine::BannerAdView>();
    ASSERT_NE(banner, nullptr);
    const Engine::Object* strip = banner->GetObject()->Find("Strip");
    ASSERT_NE(strip, nullptr);
    // Anchor and pivot both at 0 put the strip's lower edge on the bottom of its parent.
    EXPECT_EQ(strip->Rect().anchorMin.y, 0);
    EXPECT_EQ(strip->Rect().pivot.y, 0);
    ASSERT_EQ(Impressions().size(), 1u);
    EXPECT_EQ(std::get<std::string>(Impressions()[0].Parameters[3].Value), "BANNER");

    controller->HideBannerAd();
    world.RunFrame();
    EXPECT_EQ(world.FindObjectOfType<Engine::BannerAdView>(), nullptr);
    controller->ShowBannerAd();
    world.RunFrame();
    // Hiding removed the view, so this is a second appearance and is counted as its own
    // impression.
    EXPECT_EQ(Impressions().size(), 2u);
}

TEST_F(DesktopAdsTest, TheStateTellsWhetherAKeyIsSetButNeverTheKey) {
    StartReady({{"loadDelay", 1}});
    controller->ShowRewardAd();
    world.RunFrame();
    const Engine::Json state = network->StateJson();
    EXPECT_TRUE(state["initialized"].get<bool>());
    EXPECT_TRUE(state["sdkKeySet"].get<bool>());
    EXPECT_EQ(state["settings"], network->Settings().ToJson());
    EXPECT_EQ(state["showing"]["format"], "rewarded");
    EXPECT_TRUE(state["showing"]["displayed"].get<bool>());
    EXPECT_EQ(state["banner"]["unit"], "banner");
    // The whole dump is searched, so the key would be found in whichever field it appeared.
    EXPECT_EQ(state.dump().find(kSdkKey), std::string::npos);
    EXPECT_FALSE(log.Contains(kSdkKey));
}

}  // namespace

/*
 * Drives the advertisement controller through a fake mediation service on a virtual clock, and
 * checks both what it requests and which callbacks reach the game. A test initialises the
 * controller, completes or fails loads by hand, asks for a show, then raises the service's
 * notifications or lets time run out. Results are read from the service's request lists, the
 * callback counters, the captured log and the recorded analytics events. Cases that hold for both
 * full-screen kinds run once per kind, and the rest cover the banner, impression reporting,
 * destruction and reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdLoadRetry.h"
#include "ads/AdTestSupport.h"
#include "ads/AdvertisementController.h"
#include "platform/Screen.h"
#include "platform/services/ads/FakeAdMediationService.h"

namespace {

using AdTests::AdConfig;
using Engine::FullscreenAdKind;
using Request = Engine::FakeAdMediationService::Request;

// The three ids differ so that a load, show or event carrying the wrong unit fails a comparison.
constexpr const char* kInterstitial = "inter-unit";
constexpr const char* kRewarded = "reward-unit";
constexpr const char* kBanner = "banner-unit";

// The controller over a scriptable service: the test decides when the service initialises,
// which loads succeed and which notifications arrive.
class AdControllerTest : public AdTests::AdWorldTest {
protected:
    // The fake service goes in before the controller is fetched, and initialising is left to each
    // test, so a test can look at the state before the service is ready.
    void SetUp() override {
        AdWorldTest::SetUp();
        AdvertisementController::SetMediationService(service);
        controller = AdvertisementController::Instance();
    }

    // Initialised with both full-screen ads loaded.
    void StartReady(const GameConfig& config = AdConfig("key", kInterstitial, kRewarded, kBanner)) {
        // The order matters: the controller requests its loads only when the service reports that
        // it is initialised, so the two loads are completed after that. Both are needed, as a show
        // of either kind is refused until both ads are ready.
        controller->InitializeAllAds(config);
        service->CompleteInitialization();
        service->CompleteLoad(FullscreenAdKind::Interstitial, kInterstitial);
        service->CompleteLoad(FullscreenAdKind::Rewarded, kRewarded);
    }

    static const char* UnitOf(FullscreenAdKind kind) {
        return kind == FullscreenAdKind::Interstitial ? kInterstitial : kRewarded;
    }
    void Show(FullscreenAdKind kind) {
        if (kind == FullscreenAdKind::Interstitial)
            controller->ShowInterstitialAd();
        else
            controller->ShowRewardAd();
    }
    // Picks the counter that belongs to the kind, so one parameterised test can check either
    // callback.
    int DisplayFailures(FullscreenAdKind kind) const {
        return kind == FullscreenAdKind::Interstitial ? counts.interstitialDisplayFailed
                                                      : counts.rewardedDisplayFailed;
    }
    // Each match adds 1 because the comparison is a bool. The list keeps growing through a test,
    // so tests compare with an earlier count or expect the first load to be number 1.
    int Loads(FullscreenAdKind kind) const {
        int loads = 0;
        for (const Request& request : service->LoadRequests())
            loads += request.kind == kind;
        return loads;
    }
    // Counts the shows that reached the service, not the calls made to the controller; a refused
    // show leaves it unchanged.
    int Shows(FullscreenAdKind kind) const {
        int shows = 0;
        for (const Request& request : service->ShowRequests())
            shows += request.kind == kind;
        return shows;
    }

    std::shared_ptr<Engine::FakeAdMediationService> service =
        std::make_shared<Engine::FakeAdMediationService>();
    // Not owned here. The controller belongs to an object in the world, and once a test destroys
    // that object only the static functions may be used.
    AdvertisementController* controller = nullptr;
};

// Each TEST_P on this fixture runs twice, once for each full-screen kind, with GetParam giving the
// kind.
class EachFullscreenKind : public AdControllerTest,
                           public ::testing::WithParamInterface<FullscreenAdKind> {};

INSTANTIATE_TEST_SUITE_P(Kinds, EachFullscreenKind,
                         ::testing::Values(FullscreenAdKind::Interstitial,
                                           FullscreenAdKind::Rewarded),
                         [](const auto& info) {
                             // The kind's name becomes the suffix of the test name, which
                             // GoogleTest requires to be unique and made of letters, digits and
                             // underscores.
                             return std::string(Engine::ToString(info.param));
                         });

TEST(AdLoadRetry, WaitsTwiceAsLongAfterEachFailureUpToSixtyFourSeconds) {
    // The delay is 2 to the power of the attempt until the sixth: 2^5 is 32, 2^6 is 64, and the
    // seventh stays at 64 instead of 128. Attempt 30 checks that the cap still holds far out.
    // Powers of two are exact in a double, so comparing with EXPECT_EQ is sound.
    const std::vector<std::pair<int, double>> schedule = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                                          {5, 32}, {6, 64}, {7, 64}, {30, 64}};
    for (const auto& [attempt, seconds] : schedule)
        EXPECT_EQ(LoadRetryDelaySeconds(attempt), seconds) << "after failure " << attempt;
}

TEST_F(AdControllerTest, InitialisationPassesTheKeyAndSetsUpTheUnitsOnceTheServiceIsReady) {
    controller->InitializeAllAds(AdConfig("secret-key", kInterstitial, kRewarded, kBanner));
    EXPECT_EQ(service->SdkKey(), "secret-key");
    EXPECT_EQ(service->InitializeCount(), 1);
    // Nothing may be requested before the service has answered, so both lists are still empty
    // although initialisation was asked for.
    EXPECT_TRUE(service->LoadRequests().empty());
    EXPECT_TRUE(service->Banners().empty());

    service->CompleteInitialization();
    // Comparing the whole list fixes the order, interstitial before rewarded, and rules out a
    // duplicate request.
    EXPECT_EQ(service->LoadRequests(),
              (std::vector<Request>{{FullscreenAdKind::Interstitial, kInterstitial},
                                    {FullscreenAdKind::Rewarded, kRewarded}}));
    // Other log lines are left out, so the check covers only the set-up lines, their wording and
    // their order.
    std::vector<std::string> setupLines;
    for (const std::string& line : log.Texts()) {
        if (line.starts_with("System: Try Initialize"))
            setupLines.push_back(line);
    }
    EXPECT_EQ(setupLines,
              (std::vector<std::string>{"System: Try Initialize Interstitial Ad with inter-unit",
                                        "System: Try Initialize Rewarded Ad with reward-unit",
                                        "System: Try Initialize Banner Ad with banner-unit"}));
    // The key is passed to the service but must not be written to the log.
    EXPECT_FALSE(log.Contains("secret-key"));

    const auto& banner = service->Banners().at(kBanner);
    EXPECT_TRUE(banner.created);
    EXPECT_EQ(banner.position, Engine::BannerPosition::BottomCenter);
    EXPECT_EQ(banner.background.a, 0);
    // The banner is created hidden; it takes a call to ShowBannerAd to make it visible.
    EXPECT_FALSE(banner.visible);
}

// A 240 pixel screen is below the minimum and gives a banner of 300, while 540 and 1080 are used
// as they are.
TEST_F(AdControllerTest, TheBannerIsAsWideAsTheScreenButNeverBelowThreeHundredPixels) {
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    for (const auto& [screenWidth, bannerWidth] :
         std::vector<std::pair<int, float>>{{540, 540}, {1080, 1080}, {240, 300}}) {
        Engine::Screen::SetSize(screenWidth, height);
        // Each size gets a fresh initialisation and no frame is run, so the width checked is the
        // one given during set-up and not a later adjustment.
        controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
        service->CompleteInitialization();
        EXPECT_EQ(service->Banners().at(kBanner).width, bannerWidth) << screenWidth;
    }
    // The screen size is shared by the whole process, so the old one is put back for the tests
    // that follow. A failed EXPECT does not leave the test, so this line still runs after one.
    Engine::Screen::SetSize(width, height);
}

// Unlike the test above, the controller is initialised once, at 540, and the banner that exists
// has to change. The sizes go up, down and below the minimum, where 200 becomes 300.
TEST_F(AdControllerTest, TheBannerFollowsTheScreenWhenTheWindowChangesSize) {
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    Engine::Screen::SetSize(540, height);
    StartReady();
    for (const auto& [screenWidth, bannerWidth] :
         std::vector<std::pair<int, float>>{{1600, 1600}, {720, 720}, {200, 300}}) {
        Engine::Screen::SetSize(screenWidth, height);
        // The controller picks up the new size while a frame runs, so the width is read only after
        // one.
        world.RunFrames(1);
        EXPECT_EQ(service->Banners().at(kBanner).width, bannerWidth) << screenWidth;
    }
    Engine::Screen::SetSize(width, height);
}

// IsInitialized stays false with the service up and one ad loaded; the second load is what turns
// it true.
TEST_F(AdControllerTest, InitializedOnlyWithTheServiceUpAndBothFullscreenAdsReady) {
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    EXPECT_FALSE(AdvertisementController::IsInitialized());
    service->CompleteInitialization();
    service->CompleteLoad(FullscreenAdKind::Interstitial, kInterstitial);
    EXPECT_TRUE(AdvertisementController::IsInterstitialAdLoaded());
    EXPECT_FALSE(AdvertisementController::IsRewardAdLoaded());
    EXPECT_FALSE(AdvertisementController::IsInitialized());
    service->CompleteLoad(FullscreenAdKind::Rewarded, kRewarded);
    EXPECT_TRUE(AdvertisementController::IsInitialized());
}

// Being ready needs both full-screen ads, so an interstitial without a unit keeps IsInitialized
// false for good, and the rewarded ad is refused too although it has loaded.
TEST_F(AdControllerTest, AnEmptyUnitTurnsItsKindOffAndWithItEveryFullscreenShow) {
    controller->InitializeAllAds(AdConfig("key", "", kRewarded, ""));
    service->CompleteInitialization();
    service->CompleteLoad(FullscreenAdKind::Rewarded, kRewarded);
    // The fake would answer that the empty unit is ready, so a false result below shows that the
    // controller goes by the missing unit and not by the service's answer.
    service->SetAdReady(FullscreenAdKind::Interstitial, "", true);  // never asked about

    EXPECT_EQ(Loads(FullscreenAdKind::Interstitial), 0);
    EXPECT_TRUE(service->Banners().empty());
    EXPECT_FALSE(AdvertisementController::IsInterstitialAdLoaded());
    EXPECT_FALSE(AdvertisementController::IsInitialized());

    controller->ShowInterstitialAd();
    controller->ShowRewardAd();
    // Each refused show still reports a failure to the game, so code waiting for a result is not
    // left hanging.
    EXPECT_EQ(counts.interstitialDisplayFailed, 1);
    EXPECT_EQ(counts.rewardedDisplayFailed, 1);
    EXPECT_TRUE(service->ShowRequests().empty());
    EXPECT_TRUE(log.Contains("System: Interstitial ad display failed"));
}

TEST_F(AdControllerTest, TheBannerShowsAndHidesOnlyOnceTheServiceIsInitialised) {
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    controller->ShowBannerAd();
    // A show before the service is up must not create the banner, so the map has no entry yet and
    // at() would throw here.
    EXPECT_FALSE(service->Banners().contains(kBanner));
    service->CompleteInitialization();
    controller->ShowBannerAd();
    EXPECT_TRUE(service->Banners().at(kBanner).visible);
    controller->HideBannerAd();
    EXPECT_FALSE(service->Banners().at(kBanner).visible);
}

// The wait doubles with the second failure in a row. The clock starts anew at each failure, and
// each kind is tested by itself while the other one's load stays open.
TEST_P(EachFullscreenKind, FailedLoadsAreRetriedAfterTwoThenFourSecondsOfGameTime) {
    const FullscreenAdKind kind = GetParam();
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    service->CompleteInitialization();
    ASSERT_EQ(Loads(kind), 1);

    service->FailLoad(kind, UnitOf(kind));
    // One frame short of two seconds: 119 of 120 frames at 60 a second. The single frame that
    // follows completes the wait, which pins the retry to the exact frame.
    RunSeconds(2 - 1.0 / kFramesPerSecond);
    EXPECT_EQ(Loads(kind), 1) << "too early";
    world.RunFrame();
    EXPECT_EQ(Loads(kind), 2);

    service->FailLoad(kind, UnitOf(kind));
    // The same check for the second wait, 239 frames and then the 240th.
    RunSeconds(4 - 1.0 / kFramesPerSecond);
    EXPECT_EQ(Loads(kind), 2) << "too early";
    world.RunFrame();
    EXPECT_EQ(Loads(kind), 3);
}

// Ten seconds of frames pass at time scale 0 without using up any of the two-second wait. Once the
// scale is 1 again, the full two seconds are still needed.
TEST_P(EachFullscreenKind, RetriesWaitInGameTimeSoAStoppedClockHoldsThem) {
    const FullscreenAdKind kind = GetParam();
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    service->CompleteInitialization();
    service->FailLoad(kind, UnitOf(kind));
    world.GetClock().SetTimeScale(0);
    RunSeconds(10);
    EXPECT_EQ(Loads(kind), 1);
    world.GetClock().SetTimeScale(1);
    RunSeconds(2);
    EXPECT_EQ(Loads(kind), 2);
}

TEST_F(AdControllerTest, TheSeventhFailureInARowWaitsSixtyFourSecondsAndALoadResetsOnlyItsKind) {
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    service->CompleteInitialization();
    // Leaves the rewarded counter at 1, so the end of the test can tell whether an interstitial
    // load clears the other kind's counter as well.
    service->FailLoad(FullscreenAdKind::Rewarded, kRewarded);
    // The waits are 2, 4, 8, 16, 32, 64 and 64 seconds, 190 in all. Running exactly the delay lets
    // each retry go out before the next failure is reported for it.
    for (int failure = 1; failure <= 7; ++failure) {
        service->FailLoad(FullscreenAdKind::Interstitial, kInterstitial);
        EXPECT_EQ(AdvertisementController::InterstitialAdLoadRetryAttempt(), failure);
        RunSeconds(LoadRetryDelaySeconds(failure));
    }
    const int loads = Loads(FullscreenAdKind::Interstitial);
    // This failure is the eighth in a row and still waits 64 seconds: nothing is requested after
    // 63, and one load goes out in the last second.
    service->FailLoad(FullscreenAdKind::Interstitial, kInterstitial);
    RunSeconds(63);
    EXPECT_EQ(Loads(FullscreenAdKind::Interstitial), loads);
    RunSeconds(1);
    EXPECT_EQ(Loads(FullscreenAdKind::Interstitial), loads + 1);

    service->CompleteLoad(FullscreenAdKind::Interstitial, kInterstitial);
    // A successful load sets its own kind back to 0, so its next failure would wait two seconds
    // again.
    EXPECT_EQ(AdvertisementController::InterstitialAdLoadRetryAttempt(), 0);
    EXPECT_EQ(AdvertisementController::RewardedAdLoadRetryAttempt(), 1);
}

TEST_P(EachFullscreenKind, ASecondShowBeforeTheFirstStartsIsIgnoredWithoutACallback) {
    const FullscreenAdKind kind = GetParam();
    StartReady();
    Show(kind);
    Show(kind);                                     // the network used the ad up for the first show
    // With a fresh ad ready, only the attempt already pending can be what stops the third call.
    service->SetAdReady(kind, UnitOf(kind), true);  // a fresh ad arrived meanwhile
    Show(kind);
    // The ignored calls neither reach the service nor count as failures. A failure callback here
    // would tell the game that the show had failed while the first one is still starting.
    EXPECT_EQ(Shows(kind), 1);
    EXPECT_EQ(DisplayFailures(kind), 0);
    EXPECT_TRUE(controller->IsDisplayPending(kind));

    service->Events(kind).Displayed.Invoke(UnitOf(kind), {});
    // The pending state is read after a frame has run, which gives the controller the chance to
    // close the attempt.
    world.RunFrame();
    EXPECT_FALSE(controller->IsDisplayPending(kind));
    // Five seconds goes past the three-second time-out, so a timer left running would have fired
    // by now.
    RunSeconds(5);
    EXPECT_EQ(DisplayFailures(kind), 0) << "an ad that started never times out";
}

TEST_P(EachFullscreenKind, AnAdThatNeverStartsFailsOnceThreeSecondsOfGameTimeAfterTheRequest) {
    const FullscreenAdKind kind = GetParam();
    StartReady();
    const int loadsBefore = Loads(kind);
    Show(kind);
    // 179 frames, one short of the time-out; the next frame is the 180th and reports the failure.
    RunSeconds(3 - 1.0 / kFramesPerSecond);
    EXPECT_EQ(DisplayFailures(kind), 0) << "too early";
    world.RunFrame();
    EXPECT_EQ(DisplayFailures(kind), 1);
    EXPECT_EQ(Loads(kind), loadsBefore + 1) << "a timed-out ad is replaced";
    // Time running on must not report the same attempt a second time.
    RunSeconds(5);
    EXPECT_EQ(DisplayFailures(kind), 1);

    // The two kinds log differently: the interstitial writes a timer line and puts "System: "
    // before its time-out message, while the rewarded ad writes the message without the prefix and
    // no timer line.
    const bool interstitial = kind == FullscreenAdKind::Interstitial;
    EXPECT_EQ(log.Contains("System: Timer Start"), interstitial);
    EXPECT_TRUE(log.Contains(interstitial ? "System: Interstitial ad display timed out"
                                          : "Rewarded ad display timed out"));
    EXPECT_FALSE(log.Contains("System: Rewarded ad display timed out"));
}

// The time-out uses game time, as the load retries do. Ten seconds at scale 0 leave the three
// seconds untouched, so they are all still to run when the clock starts again.
TEST_P(EachFullscreenKind, TheTimeOutStandsStillWhileTheGameClockIsStopped) {
    const FullscreenAdKind kind = GetParam();
    StartReady();
    Show(kind);
    world.GetClock().SetTimeScale(0);
    RunSeconds(10);
    EXPECT_EQ(DisplayFailures(kind), 0);
    world.GetClock().SetTimeScale(1);
    RunSeconds(3);
    EXPECT_EQ(DisplayFailures(kind), 1);
}

// The retry is made from inside the failure callback, so the old attempt must be over before the
// handlers are called. Otherwise the new show would be ignored as a second call on a pending one.
TEST_P(EachFullscreenKind, AFailureHandlerMayAskForTheNextAdAtOnce) {
    const FullscreenAdKind kind = GetParam();
    StartReady();
    int retried = 0;
    auto retry = [&] {
        // Only the first failure asks again. Without this limit the second time-out would start a
        // third attempt, and the counts below would not hold.
        if (retried++ == 0) {
            service->SetAdReady(kind, UnitOf(kind), true);
            Show(kind);
        }
    };
    // The handler goes on both actions so the test works for either kind; only the kind being
    // shown fails here.
    AdvertisementController::InterstitialAdDisplayFailedAction.Add(retry);
    AdvertisementController::RewardedAdDisplayFailedAction.Add(retry);
    Show(kind);
    RunSeconds(3);
    ASSERT_EQ(DisplayFailures(kind), 1);
    EXPECT_EQ(Shows(kind), 2);
    EXPECT_TRUE(controller->IsDisplayPending(kind));
    // The second attempt began at the first time-out, three seconds in, so it fails at six.
    RunSeconds(3);
    EXPECT_EQ(DisplayFailures(kind), 2) << "the second attempt has its own time-out";
}

// The service's own display failure ends the attempt: the time-out must not report it again
// (the game would show its result twice), nor hold back the next attempt.
TEST_P(EachFullscreenKind, AServiceDisplayFailureIsReportedOnceAndFreesTheNextShow) {
    const FullscreenAdKind kind = GetParam();
    StartReady();
    // Taken before the show, because a failed display must lead to exactly one more load request.
    const int loadsBefore = Loads(kind);
    Show(kind);
    world.RunFrame();
    service->Events(kind).DisplayFailed.Invoke(UnitOf(kind), {-4205, "failed"}, {});
    EXPECT_EQ(DisplayFailures(kind), 1);
    EXPECT_EQ(Loads(kind), loadsBefore + 1);
    EXPECT_FALSE(controller->IsDisplayPending(kind));
    // Runs past the three-second limit, when a time-out still armed would raise the count to 2.
    RunSeconds(5);
    EXPECT_EQ(DisplayFailures(kind), 1);

    // The failed ad is gone, so another is made ready; the second show request then proves that no
    // pending attempt is in the way.
    service->SetAdReady(kind, UnitOf(kind), true);
    Show(kind);
    EXPECT_EQ(Shows(kind), 2);
}

TEST_P(EachFullscreenKind, OfflineTheShowFailsAtOnce) {
    const FullscreenAdKind kind = GetParam();
    StartReady();
    // Both ads are loaded at this point, so the missing connection is the only reason for the
    // refusal. No frame is run afterwards: the failure has to come from within the call.
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Show(kind);
    EXPECT_EQ(DisplayFailures(kind), 1);
    EXPECT_EQ(Shows(kind), 0);
    EXPECT_EQ(log.Contains("System: Interstitial ad display failed"),
              kind == FullscreenAdKind::Interstitial);
}

// The rewarded ad is ready and still refused, because a show needs both kinds loaded and not just
// its own.
TEST_F(AdControllerTest, NeitherKindShowsWhileTheOtherIsNotLoaded) {
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    service->CompleteInitialization();
    service->CompleteLoad(FullscreenAdKind::Rewarded, kRewarded);
    controller->ShowRewardAd();
    EXPECT_EQ(counts.rewardedDisplayFailed, 1);
    EXPECT_TRUE(service->ShowRequests().empty());
}

TEST_F(AdControllerTest, AnInterstitialEndsWhenPaidAndIsReloadedAfterPaymentAndClosing) {
    StartReady();
    const int loadsBefore = Loads(FullscreenAdKind::Interstitial);
    controller->ShowInterstitialAd();
    auto& events = service->Events(FullscreenAdKind::Interstitial);
    events.Displayed.Invoke(kInterstitial, {});
    // The payment, not the closing, ends an interstitial for the game: the end callback has run by
    // the next line while the hidden one has not.
    events.RevenuePaid.Invoke(kInterstitial, {"net", kInterstitial, "INTER", 0.5});
    EXPECT_EQ(counts.interstitialEnd, 1);
    EXPECT_EQ(counts.interstitialHidden, 0);
    events.Hidden.Invoke(kInterstitial, {});
    EXPECT_EQ(counts.interstitialHidden, 1);
    // One load is requested at the payment and another at the closing, hence two more than before
    // the show.
    EXPECT_EQ(Loads(FullscreenAdKind::Interstitial), loadsBefore + 2);
    EXPECT_EQ(counts.interstitialDisplayFailed, 0);
}

TEST_F(AdControllerTest, ARewardedAdReportsItsStartItsRewardAndItsClosing) {
    StartReady();
    const int loadsBefore = Loads(FullscreenAdKind::Rewarded);
    controller->ShowRewardAd();
    auto& events = service->Events(FullscreenAdKind::Rewarded);
    events.Displayed.Invoke(kRewarded, {});
    EXPECT_EQ(counts.rewardedDisplayed, 1);
    events.RevenuePaid.Invoke(kRewarded, {"net", kRewarded, "REWARDED", 0.5});
    events.RewardReceived.Invoke(kRewarded, {"revive", 1}, {});
    EXPECT_EQ(counts.rewardReceived, 1);
    events.Hidden.Invoke(kRewarded, {});
    EXPECT_EQ(counts.rewardedHidden, 1);
    // As with the interstitial, payment and closing each request a load. The reward itself
    // requests none.
    EXPECT_EQ(Loads(FullscreenAdKind::Rewarded), loadsBefore + 2);
    // A payment for a rewarded ad must not raise the interstitial's end callback.
    EXPECT_EQ(counts.interstitialEnd, 0);
}

// The time-out reports a failure but does not stop listening, so the game can get a failure and
// then the start and closing of the same ad. Handlers have to cope with that order.
TEST_F(AdControllerTest, AnAdThatStartsAfterItsTimeOutStillReportsWhatFollows) {
    StartReady();
    controller->ShowRewardAd();
    RunSeconds(3);
    ASSERT_EQ(counts.rewardedDisplayFailed, 1);
    auto& events = service->Events(FullscreenAdKind::Rewarded);
    events.Displayed.Invoke(kRewarded, {});
    events.Hidden.Invoke(kRewarded, {});
    EXPECT_EQ(counts.rewardedDisplayed, 1);
    EXPECT_EQ(counts.rewardedHidden, 1);
}

TEST_F(AdControllerTest, EveryPaidImpressionIsReportedWithItsSixParametersInOrder) {
    StartReady();
    // Holds a reference to the service's own events, so the payment is raised where the controller
    // listens and not on a copy.
    struct Case {
        Engine::AdUnitEvents& events;
        Engine::AdInfo info;
    };
    const std::vector<Case> cases = {
        {service->BannerEvents(), {"NetA", kBanner, "BANNER", 0.0004}},
        {service->Events(FullscreenAdKind::Interstitial), {"NetB", kInterstitial, "INTER", 0.02}},
        {service->Events(FullscreenAdKind::Rewarded), {"NetC", kRewarded, "REWARDED", 1.25}},
    };
    for (const Case& c : cases)
        c.events.RevenuePaid.Invoke(c.info.AdUnitIdentifier, c.info);

    const auto impressions = Impressions();
    // An ASSERT, since the loop below indexes the impressions by case and would run past the end
    // if one were missing.
    ASSERT_EQ(impressions.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Engine::AdInfo& info = cases[i].info;
        using P = Engine::AnalyticsParameter;
        // Comparing whole lists checks names, values and order together, and fails on an extra
        // parameter. The revenue is passed on unchanged, even one as small as 0.0004.
        EXPECT_EQ(impressions[i].Parameters,
                  (std::vector<P>{{"ad_platform", std::string("fake_mediation")},
                                  {"ad_source", info.NetworkName},
                                  {"ad_unit_name", info.AdUnitIdentifier},
                                  {"ad_format", info.AdFormat},
                                  {"value", info.Revenue},
                                  {"currency", std::string("USD")}}))
            << info.AdFormat;
    }
}

TEST_F(AdControllerTest, ImpressionsGoToTheAnalyticsServiceOnly) {
    std::vector<LogEventController::Sink> sinks;
    // Declared after the list its handler writes to, so the list is destroyed later than the
    // observer.
    const Engine::EventSubscription<const LogEventController::Call&> observer(
        LogEventController::CallObserved(),
        [&](const LogEventController::Call& call) { sinks.push_back(call.sink); });
    StartReady();
    service->BannerEvents().RevenuePaid.Invoke(kBanner, {"Net", kBanner, "BANNER", 0.1});
    // A list of exactly one entry shows both that no other sink was called and that the impression
    // was sent once.
    EXPECT_EQ(sinks, std::vector{LogEventController::Sink::AnalyticsService});
}

TEST_F(AdControllerTest, AGoneControllerHearsNothingMore) {
    StartReady();
    const int loadsBefore = static_cast<int>(service->LoadRequests().size());
    world.Destroy(controller->GetObject());
    // The frame lets the destruction take effect before the test goes on; the ASSERT stops it if
    // the controller is still live.
    world.RunFrame();
    ASSERT_FALSE(AdvertisementController::IsLive());

    // The service outlives the controller and can still raise its events, so the controller must
    // have taken its handlers off. One left behind would count a callback, log an impression or
    // request loads.
    auto& events = service->Events(FullscreenAdKind::Rewarded);
    events.Displayed.Invoke(kRewarded, {});
    events.RewardReceived.Invoke(kRewarded, {"revive", 1}, {});
    events.Hidden.Invoke(kRewarded, {});
    service->BannerEvents().RevenuePaid.Invoke(kBanner, {});
    service->SdkInitialized().Invoke();
    EXPECT_EQ(counts.rewardedDisplayed + counts.rewardReceived + counts.rewardedHidden, 0);
    EXPECT_TRUE(Impressions().empty());
    EXPECT_EQ(static_cast<int>(service->LoadRequests().size()), loadsBefore);
}

// The second initialisation goes through the same service. If it added its handlers again, one
// reward and one payment would each be counted twice.
TEST_F(AdControllerTest, InitialisingTwiceLeavesOneHandlerPerNotification) {
    StartReady();
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    service->CompleteInitialization();
    service->Events(FullscreenAdKind::Rewarded).RewardReceived.Invoke(kRewarded, {}, {});
    service->BannerEvents().RevenuePaid.Invoke(kBanner, {});
    EXPECT_EQ(counts.rewardReceived, 1);
    EXPECT_EQ(Impressions().size(), 1u);
}

TEST_F(AdControllerTest, TheStateShowsReadinessRetriesAndTheAttemptUnderWay) {
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    service->CompleteInitialization();
    service->CompleteLoad(FullscreenAdKind::Rewarded, kRewarded);
    service->FailLoad(FullscreenAdKind::Interstitial, kInterstitial);
    Engine::Json state = controller->StateJson();
    EXPECT_TRUE(state["serviceInitialized"].get<bool>());
    EXPECT_FALSE(state["initialized"].get<bool>());
    EXPECT_FALSE(state["interstitialLoaded"].get<bool>());
    EXPECT_TRUE(state["rewardLoaded"].get<bool>());
    EXPECT_EQ(state["interstitialRetryAttempt"], 1);
    EXPECT_EQ(state["rewardedRetryAttempt"], 0);

    // The rewarded show needs the interstitial loaded too, so the failed one is completed first.
    service->CompleteLoad(FullscreenAdKind::Interstitial, kInterstitial);
    controller->ShowRewardAd();
    state = controller->StateJson();
    EXPECT_TRUE(state["rewardedPending"].get<bool>());
    EXPECT_FALSE(state["rewardedDisplayed"].get<bool>());
    service->Events(FullscreenAdKind::Rewarded).Displayed.Invoke(kRewarded, {});
    // The attempt is closed by the time a frame has run, so the state goes from pending to
    // displayed after this.
    world.RunFrame();
    state = controller->StateJson();
    EXPECT_FALSE(state["rewardedPending"].get<bool>());
    EXPECT_TRUE(state["rewardedDisplayed"].get<bool>());
    EXPECT_FALSE(state["interstitialPending"].get<bool>());
}

TEST_F(AdControllerTest, ResetForgetsTheGamesHandlersAndTheCounters) {
    controller->InitializeAllAds(AdConfig("key", kInterstitial, kRewarded, kBanner));
    service->CompleteInitialization();
    // Gives the retry counter a value other than 0, so the check after Reset means something.
    service->FailLoad(FullscreenAdKind::Interstitial, kInterstitial);
    AdvertisementController::Reset();
    EXPECT_EQ(AdvertisementController::InterstitialAdLoadRetryAttempt(), 0);
    EXPECT_EQ(AdvertisementController::Config(), nullptr);
    EXPECT_EQ(AdvertisementController::MediationService(), nullptr);
    // Raised directly, without the service, to show that the handler added by the fixture is gone.
    AdvertisementController::ReceiveRewardAction.Invoke();
    EXPECT_EQ(counts.rewardReceived, 0);
    controller->ShowRewardAd();  // no service: fails, and nobody listens any more
    EXPECT_EQ(counts.rewardedDisplayFailed, 0);
}

}  // namespace

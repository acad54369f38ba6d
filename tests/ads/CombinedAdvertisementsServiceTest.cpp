/*
 * Checks how the combined advertisement service hands a show from one provider to the next by
 * weight until one succeeds or none is left. Two scripted providers write every call to one shared
 * journal, and the tests read the order of calls from it and the outcome from the list of results.
 * Fallbacks are also raised late, twice or through the cross-promotion callbacks, to check that
 * each show reports once. Two short tests at the end cover the mock service and the banner's
 * screen-ratio condition.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/CombinedAdsTestKit.h"
#include "ads/combined/BannerConditionByResolution.h"
#include "ads/combined/CombinedAdvertisementsService.h"
#include "ads/combined/MockUpAdvertisementService.h"
#include "crosspromotion/CrossPromotionCallbacks.h"
#include "platform/Screen.h"

namespace {

using namespace CombinedAdsTests;
using Quillo::Ads::CombinedAdvertisementsService;
using Quillo::CrossPromotion::CrossPromotionCallbacks;
using Answer = ScriptedProvider::Answer;

// Two providers of weights 10 ("high") and 5 ("low"), added worst first.
class CombinedAdvertisementsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        combined.AddService(5, low);
        combined.AddService(10, high);
    }
    // These callbacks are static and outlast the fixture, so handlers must not be carried over
    // into the next test.
    void TearDown() override { CrossPromotionCallbacks::Reset(); }

    void Show(AdType type) {
        // Every outcome is added to the list, so a show reported twice appears as a second entry.
        combined.Show(type, [this](bool s, bool c, AdType t) { results.emplace_back(s, c, t); },
                      {});
    }
    // The journal also holds registrations, loads and closes; only the lines for shows matter for
    // the order of providers.
    std::vector<std::string> Shows() const {
        std::vector<std::string> shows;
        for (const auto& line : journal) {
            if (line.ends_with(" show"))
                shows.push_back(line);
        }
        return shows;
    }

    // Declared before the providers, which keep a plain pointer to it, so it is destroyed after
    // them.
    std::vector<std::string> journal;
    std::shared_ptr<ScriptedProvider> high = std::make_shared<ScriptedProvider>("high", &journal);
    std::shared_ptr<ScriptedProvider> low = std::make_shared<ScriptedProvider>("low", &journal);
    CombinedAdvertisementsService combined;
    std::vector<Result> results;
};

TEST_F(CombinedAdvertisementsServiceTest, FallsBackByWeightAndFailsOnceWhenNoneCanShow) {
    // The provider of weight 10 was added last, so finding it in front proves that the weights set
    // the order.
    ASSERT_EQ(combined.Services().front().Service, high);
    combined.Register(AdType::Interstitial, "unit-i");
    Show(AdType::Interstitial);
    EXPECT_EQ(Shows(), (std::vector<std::string>{"high show", "low show"}));
    EXPECT_EQ(results, (std::vector<Result>{{false, false, AdType::Interstitial}}));

    // A late fallback from either provider or from the SDK finds the show over.
    high->heldFallback();
    low->heldFallback();
    CrossPromotionCallbacks::Interstitial().OnFallbackEvent.Invoke();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Shows().size(), 2u);
}

TEST_F(CombinedAdvertisementsServiceTest, AProviderThatFallsBackTwiceIsHeardOnce) {
    combined.Register(AdType::Interstitial, "unit-i");
    high->answer = Answer::Hold;
    low->answer = Answer::Hold;
    Show(AdType::Interstitial);
    // A copy, because the next show replaces the callback the provider holds, and the old one is
    // needed to test a stale call.
    const Quillo::Ads::FallbackCallback highFallback = high->heldFallback;
    highFallback();
    highFallback();
    EXPECT_EQ(Shows(), (std::vector<std::string>{"high show", "low show"}));
    EXPECT_TRUE(results.empty()) << "the low provider is still showing";

    // A fallback kept from an earlier show does not move a later one on.
    Show(AdType::Interstitial);
    highFallback();
    // Three shows in all: high and low from the first, high from the second. The stale callback
    // did not bring in the low provider.
    EXPECT_EQ(Shows().size(), 3u);
    EXPECT_TRUE(results.empty());
    // This callback also dates from the first show, so it must not end the second one.
    low->heldFallback();
    EXPECT_TRUE(results.empty()) << "the low provider was not asked in this show yet";
}

TEST_F(CombinedAdvertisementsServiceTest, ASuccessEndsTheShowSoALateFallbackChangesNothing) {
    combined.Register(AdType::Reward, "unit-r");
    high->answer = Answer::Succeed;
    Show(AdType::Reward);
    // The show is already won, so neither the SDK's event nor the provider's own callback may ask
    // the low provider or add a result.
    CrossPromotionCallbacks::Reward().OnFallbackEvent.Invoke();
    high->heldFallback();
    EXPECT_EQ(Shows(), (std::vector<std::string>{"high show"}));
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Reward}}));
}

TEST_F(CombinedAdvertisementsServiceTest, TheSdkFallbackEventOfTheKindMovesToTheNextProvider) {
    combined.Register(AdType::Banner, "unit-b");
    combined.Register(AdType::Interstitial, "unit-i");
    high->answer = Answer::Hold;
    low->answer = Answer::Succeed;
    Show(AdType::Banner);
    CrossPromotionCallbacks::Interstitial().OnFallbackEvent.Invoke();  // another kind: ignored
    EXPECT_EQ(Shows(), (std::vector<std::string>{"high show"}));
    // Only the event of the kind being shown counts, and it does the same as the provider's own
    // fallback callback.
    CrossPromotionCallbacks::Banner().OnFallbackEvent.Invoke();
    EXPECT_EQ(Shows(), (std::vector<std::string>{"high show", "low show"}));
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Banner}}));
}

TEST_F(CombinedAdvertisementsServiceTest, ShowingAgainClosesWhatTheCurrentProviderShows) {
    combined.Register(AdType::Interstitial, "unit-i");
    high->answer = Answer::Hold;
    Show(AdType::Interstitial);
    // Set by hand, since the scripted provider does not track what it shows. The close is expected
    // only because it reports an ad on screen.
    high->showing = true;
    Show(AdType::Interstitial);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "high close"), 1);
}

TEST_F(CombinedAdvertisementsServiceTest, WithoutAUnitOrAProviderAShowFailsAtOnce) {
    combined.Register(AdType::Reward, "");
    // The 2 is the number of the reward kind, and the line ends in a space because the unit is
    // empty. Both providers are told of the registration, yet it does not count as an ad that can
    // be shown.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "high register 2 "), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "low register 2 "), 1);
    EXPECT_FALSE(combined.HasCombinedAd(AdType::Reward));
    Show(AdType::Reward);
    EXPECT_TRUE(Shows().empty());
    EXPECT_EQ(results, (std::vector<Result>{{false, false, AdType::Reward}}));

    combined.Register(AdType::None, "unit");
    EXPECT_FALSE(combined.HasCombinedAd(AdType::None));
    combined.Register(AdType::Interstitial, "unit-i");
    // Now the unit is valid and both providers are unavailable: neither is asked, and the failure
    // is still reported once.
    high->available = low->available = false;
    Show(AdType::Interstitial);
    EXPECT_TRUE(Shows().empty());
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(results.back(), (Result{false, false, AdType::Interstitial}));

    CombinedAdvertisementsService empty;
    EXPECT_FALSE(empty.IsAvailable());
}

TEST_F(CombinedAdvertisementsServiceTest, RegisteringLoadsEveryProviderAndBannerSizeIsTheShowers) {
    combined.Register(AdType::Banner, "unit-b");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "high load"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "low load"), 1);
    // Nobody is showing yet, so the size is the default rectangle.
    EXPECT_EQ(combined.GetBannerSize(), (Engine::Rect{}));
    // Only the low provider shows, so its size is used although the other has the higher weight.
    low->showing = true;
    low->bannerSize = {0, -900, 320, 100};
    EXPECT_EQ(combined.GetBannerSize(), low->bannerSize);
}

TEST(MockUpAdvertisementService, SucceedsForRegisteredKindsAndFallsBackForOthers) {
    Quillo::Ads::MockUpAdvertisementService mock;
    int initialized = 0;
    mock.InitializedEvent().Add([&] { ++initialized; });
    mock.Initialize();
    // The second call must not raise the initialised event again.
    mock.Initialize();
    EXPECT_EQ(initialized, 1);

    std::vector<Result> results;
    int fallbacks = 0;
    auto record = [&](bool s, bool c, AdType t) { results.emplace_back(s, c, t); };
    mock.Register(AdType::MREC, "unit-m");
    mock.Show(AdType::MREC, record, [&] { ++fallbacks; }, {});
    // Reward was never registered with the mock, so it calls the fallback and reports no result.
    mock.Show(AdType::Reward, record, [&] { ++fallbacks; }, {});
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::MREC}}));
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(mock.GetBannerSize(),
              (Engine::Rect{0, -static_cast<float>(Engine::Screen::Height()) / 2, 320, 100}));
}

TEST(BannerConditionByResolution, NeedsAScreenTallerThanTheRatio) {
    Quillo::Ads::BannerConditionByResolution condition;
    // The starting ratio is 1.5 and has to be exceeded: 1500 / 1000 equals it and fails, 1501 /
    // 1000 passes.
    Engine::Screen::SetSize(1000, 1500);
    EXPECT_FALSE(condition.CanShowBanner());
    Engine::Screen::SetSize(1000, 1501);
    EXPECT_TRUE(condition.CanShowBanner());
    // With the ratio raised to 2, the same screen at 1.501 is no longer tall enough.
    condition.SetCondition(2);
    EXPECT_FALSE(condition.CanShowBanner());
    // The size is shared by the process, so later tests are not left with the 1000 by 1501 screen.
    Engine::Screen::SetSize(1080, 1920);
}

}  // namespace

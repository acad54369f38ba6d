/*
 * Runs the desktop cross-promotion SDK against a real reference server on loopback and checks what
 * the player, the game and the server each see. Tests may edit the in-memory catalogue first;
 * starting the fixture then writes it to disk, opens the server and builds the SDK, the house-ad
 * service and the combined layer on top. A show goes through the layer, which asks the house ads
 * first and the next provider when they cannot or may not show. Answers collect in `results`,
 * failures in their own lists, and the server's recorded requests confirm the traffic. The SDK's
 * callbacks are shared by the process, so they are reset between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "CrossPromotionServer.h"
#include "ads/CombinedAdsTestKit.h"
#include "ads/combined/CombinedAdvertisementsService.h"
#include "ads/combined/CrossPromotionAdvertisementsService.h"
#include "ads/combined/MockUpAdvertisementService.h"
#include "crosspromotion/BaseRequestData.h"
#include "crosspromotion/CrossPromotionCallbacks.h"
#include "crosspromotion/desktop/DesktopCrossPromotionSdk.h"
#include "framework/identity/UserInformation.h"
#include "platform/Log.h"
#include "platform/RunFramesUntil.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/art/Png.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/FakeDeviceInfo.h"
#include "platform/services/ads/BannerAdView.h"
#include "platform/services/ads/HouseAdView.h"
#include "support/TempDir.h"

namespace {

using namespace CombinedAdsTests;
using CrossPromotionServer::RecordedRequest;
using Quillo::CrossPromotion::AdErrorType;
using Quillo::CrossPromotion::CrossPromotionCallbacks;
using Quillo::CrossPromotion::DesktopCrossPromotionSdk;
using SdkType = Quillo::CrossPromotion::AdType;
using Json = nlohmann::ordered_json;

// The server and the house-ad service are given this same key, and the interstitial test expects
// it back in the impression event.
constexpr const char* kKey = "desktop-sdk-key";
// The creatives' colours, to find them on screen.
constexpr std::uint8_t kInterstitialRgb[3] = {230, 60, 40};
constexpr std::uint8_t kRewardRgb[3] = {40, 200, 90};
constexpr std::uint8_t kBannerRgb[3] = {250, 200, 30};

// Fills the whole bitmap with one opaque colour and saves it as a PNG. The function returns void
// because ASSERT_TRUE needs that; a failed assertion leaves this helper only, not the test that
// called it.
void WritePicture(const std::filesystem::path& file, const std::uint8_t (&rgb)[3], int width,
                  int height) {
    Engine::Art::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.At(x, y);
            p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
        }
    }
    ASSERT_TRUE(Engine::Art::WritePng(picture, file));
}

// Builds one catalogue entry. `skippable` is in seconds: the interstitial made with 4 starts its
// countdown at "4" and can be closed only after that time. `file` is a bare name, since the
// pictures lie in the same folder as catalog.json.
Json Ad(const std::string& id, double skippable, const std::string& file) {
    return {{"ad_id", id},
            {"destination_app_name", "Tile Orchard"},
            {"landing_type", "store"},
            {"landing_destination", "https://example.org/tile-orchard"},
            {"impression_postback", ""},
            {"skippable_after", skippable},
            {"start_as_muted", 1},
            {"resource_type", "image"},
            {"resource_file", file}};
}

// The desktop SDK as the house-ad provider (weight 10) of the combined layer, before a provider
// that always shows (weight 5), against the reference server on loopback. The world runs on the
// virtual clock; replies arrive in real time, so waits for them run frames until they are in.
class DesktopCrossPromotionSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The call hands back the previous setting, which TearDown puts back so that the silence
        // does not leak into other tests.
        echo_ = Engine::Debug::SetEchoToStderr(false);
        Engine::DeviceInfo::SetCurrent(device);
        // Device facts may remain from an earlier test in the process, so they are dropped once
        // the fake device is in place, and again in TearDown before it is taken away.
        Quillo::CrossPromotion::BaseRequestData::ForgetDeviceFacts();
        WritePicture(folder / "inter.png", kInterstitialRgb, 90, 160);
        WritePicture(folder / "reward.png", kRewardRgb, 90, 160);
        WritePicture(folder / "banner.png", kBannerRgb, 320, 50);
        // This stays in memory until StartServer writes it out, so a test that changes the
        // catalogue must do so before it starts the server. Ratios of 1 let the house ads take
        // every show they are ready for.
        catalog = {{"placement_ratio", {{"banner", 1}, {"interstitial", 1}, {"reward", 1}}},
                   {"ads",
                    {{"interstitial", Ad("inter-7", 4, "inter.png")},
                     {"reward", Ad("reward-7", 3, "reward.png")},
                     {"banner", Ad("banner-7", 0, "banner.png")}}}};
    }
    void TearDown() override {
        Stop();
        Quillo::CrossPromotion::BaseRequestData::ForgetDeviceFacts();
        Engine::DeviceInfo::SetCurrent(nullptr);
        Engine::Debug::SetEchoToStderr(echo_);
    }

    // Starts the server with the catalog and the layer over the SDK.
    void Start() {
        // The server comes first because the layer needs its address, and with port 0 that address
        // is known only once the server is listening.
        StartServer(0);
        StartLayer(server->BaseUrl());
    }
    // `next` is the provider after the house ads: one that always shows when none is given.
    void StartLayer(const std::string& baseUrl,
                    std::shared_ptr<Quillo::Ads::IAdvertisementsService> next = nullptr) {
        sdk = std::make_unique<DesktopCrossPromotionSdk>(
            DesktopCrossPromotionSdk::Settings{baseUrl, 5, folder / "cache", 96});
        houseAds = std::make_shared<Quillo::Ads::CrossPromotionAdvertisementsService>(
            kKey, false, *Quillo::Util::CoroutineManager::Instance(), bus, user, *sdk);
        combined = std::make_unique<Quillo::Ads::CombinedAdvertisementsService>();
        combined->AddService(10, houseAds);
        combined->AddService(
            5, next ? next : std::make_shared<Quillo::Ads::MockUpAdvertisementService>());
        // The handlers go in before Initialize, so that a session that fails early is still
        // recorded. They capture the fixture, which is why Stop resets the callbacks.
        CrossPromotionCallbacks::OnInitializeFailedEvent.Add(
            [this](AdErrorType error, const std::string&) { sessionFailures.push_back(error); });
        for (SdkType type : {SdkType::Banner, SdkType::Interstitial, SdkType::Reward}) {
            CrossPromotionCallbacks::Of(type).OnLoadFailedEvent.Add(
                [this, type](AdErrorType error, const std::string& message) {
                    loadFailures[type].emplace_back(error, message);
                });
        }
        combined->Initialize();
    }
    // Takes things down from the top: the layer, then the service it was given, then the SDK that
    // service was built on, and the server last. Clearing the records as well lets one test start
    // and stop several times, as the table of failing ads does.
    void Stop() {
        combined.reset();
        houseAds.reset();
        sdk.reset();
        server.reset();
        CrossPromotionCallbacks::Reset();
        results.clear();
        sessionFailures.clear();
        loadFailures.clear();
    }
    // On the given port, 0: any.
    void StartServer(int port) {
        // The earlier server goes before a new one is made, so the two cannot compete for a port.
        server.reset();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it on the next lines.
        std::ofstream(folder / "catalog.json") << catalog.dump();
        std::string error;
        auto loaded = CrossPromotionServer::AdCatalog::Load(folder / "catalog.json", &error);
        ASSERT_TRUE(loaded) << error;
        server = std::make_unique<CrossPromotionServer::Server>(
            std::move(*loaded), CrossPromotionServer::ServerOptions{"127.0.0.1", port, kKey, {}});
        // Start gives 0 when the server could not open; any other value counts as success here.
        ASSERT_NE(server->Start(), 0);
    }
    // Runs frames, with short real pauses, until the condition holds (at most ten seconds).
    bool RunUntil(const std::function<bool()>& condition) {
        return Engine::RunFramesUntil(world, condition, std::chrono::seconds(10));
    }
    // Sixty frames make a second of the virtual clock. Adding 0.5 rounds to the nearest frame, so
    // 3.8 seconds is 228 frames even if the product lands slightly below 228 in floating point.
    void RunSeconds(double seconds) { world.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Waits for the load instead of only asking for its state, because the reply and the picture
    // arrive in real time. False means the wait ran out.
    bool Loaded(SdkType type) {
        return RunUntil([&] { return sdk->IsLoaded(type); });
    }
    void Show(AdType type) {
        // Each answer is appended and none is overwritten, so comparing the whole vector also
        // catches a show that answers twice or not at all.
        combined->Show(type, [this](bool s, bool c, AdType t) { results.emplace_back(s, c, t); },
                       {});
    }
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& request : server->Requests()) {
            if (request.path == path)
                found.push_back(request);
        }
        return found;
    }
    // The events the server took for the path, waited for: they are sent and not awaited.
    std::vector<Json> EventsTo(const std::string& path, std::size_t count) {
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // `count` is a minimum: whatever has arrived by then is returned, in the order the server
        // recorded it.
        EXPECT_TRUE(RunUntil([&] { return RequestsTo(path).size() >= count; })) << path;
        std::vector<Json> events;
        for (const RecordedRequest& request : RequestsTo(path))
            events.push_back(Json::parse(request.body));
        return events;
    }

    // Members are destroyed in reverse order, so the folder, the world and the event bus outlive
    // the server, the SDK and the services declared after them.
    TestSupport::TempDir folder;
    Json catalog;
    std::shared_ptr<Engine::FakeDeviceInfo> device = std::make_shared<Engine::FakeDeviceInfo>();
    Engine::World world;
    Engine::LogCapture log;
    Quillo::GameEvent::GameEventManager bus;
    Quillo::UserId::UserInformation user{"player-42", "device-42"};
    std::unique_ptr<CrossPromotionServer::Server> server;
    std::unique_ptr<DesktopCrossPromotionSdk> sdk;
    std::shared_ptr<Quillo::Ads::CrossPromotionAdvertisementsService> houseAds;
    std::unique_ptr<Quillo::Ads::CombinedAdvertisementsService> combined;
    std::vector<Result> results;
    std::vector<AdErrorType> sessionFailures;
    std::map<SdkType, std::vector<std::pair<AdErrorType, std::string>>> loadFailures;

private:
    bool echo_ = true;
};

TEST_F(DesktopCrossPromotionSdkTest, AnInterstitialLoadsShowsItsPictureCountsDownAndCloses) {
    Start();
    combined->Register(AdType::Interstitial, "house");
    ASSERT_TRUE(Loaded(SdkType::Interstitial));
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(sdk->PlacementRatio().InterstitialRatio, 1);
    const auto adRequests = RequestsTo("/request");
    ASSERT_EQ(adRequests.size(), 1u);
    // Only the last parameter is compared, so the test does not depend on the device facts that
    // may come before it.
    EXPECT_EQ(adRequests[0].parameters.back(),
              (std::pair<std::string, std::string>{"ad_type", "interstitial"}));
    EXPECT_EQ(RequestsTo("/resources/inter.png").size(), 1u);

    Show(AdType::Interstitial);
    world.RunFrame();
    Engine::HouseAdView* view = sdk->ShownAdView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(sdk->IsLoaded(SdkType::Interstitial));  // used up by the show
    EXPECT_EQ(view->CountdownText(), "4");
    // The two runs bracket the four-second limit: 228 frames reach 3.8 seconds, where closing is
    // still barred, and 18 more reach 4.1, where it is allowed.
    RunSeconds(3.8);
    EXPECT_FALSE(view->IsClosable());
    RunSeconds(0.3);
    EXPECT_TRUE(view->IsClosable());
    // The countdown's end alone reports nothing; the answer comes with the close.
    EXPECT_TRUE(results.empty());

    view->CloseRequested().Invoke();  // the close button
    EXPECT_EQ(sdk->ShownAdView(), nullptr);
    // The view is gone as soon as the close is requested, but the answer is looked for only after
    // one more frame.
    world.RunFrame();
    EXPECT_EQ(results, (std::vector<Result>{{true, true, AdType::Interstitial}}));

    const std::vector<Json> impressions = EventsTo("/impression", 1);
    EXPECT_EQ(impressions[0]["ad_id"], "inter-7");
    EXPECT_EQ(impressions[0]["key"], kKey);
    EXPECT_EQ(impressions[0]["user_id"], "player-42");
    EXPECT_EQ(impressions[0]["params"], (Json{{"placement_type", "interstitial"}}));
    const std::vector<Json> closes = EventsTo("/close", 1);
    EXPECT_EQ(closes[0]["params"]["completed"], "true");
    // The time on screen is sent as text with one decimal: 228 + 18 frames are 246, and 246 / 60
    // is 4.1.
    EXPECT_EQ(closes[0]["params"]["watched_seconds"], "4.1");
    // The next ad of the kind is fetched as the used one closes.
    EXPECT_TRUE(Loaded(SdkType::Interstitial));
    // One request for the ad that was shown and one for its replacement.
    EXPECT_EQ(RequestsTo("/request").size(), 2u);
}

TEST_F(DesktopCrossPromotionSdkTest, ARewardPaysOnlyWhenWatchedToItsEnd) {
    Start();
    combined->Register(AdType::Reward, "house");
    // The reward's limit is 3 seconds. One second (60 frames) falls short, so the first flag is
    // false and nothing is earned; 3.2 seconds (192 frames) passes it and the flag is true.
    for (const auto& [watched, expected] : {std::pair{1.0, Result{false, true, AdType::Reward}},
                                            std::pair{3.2, Result{true, false, AdType::Reward}}}) {
        SCOPED_TRACE(watched);
        results.clear();
        // On the second pass this waits for the ad fetched after the first one closed, since a
        // show uses up the loaded ad.
        ASSERT_TRUE(Loaded(SdkType::Reward));
        Show(AdType::Reward);
        world.RunFrame();
        ASSERT_NE(sdk->ShownAdView(), nullptr);
        RunSeconds(watched);
        EXPECT_EQ(sdk->ShownAdView()->IsClosable(), watched > 3);
        // The request is raised directly on the view, so it closes the ad even at one second,
        // while IsClosable is still false. That is how the unpaid case is reached.
        sdk->ShownAdView()->CloseRequested().Invoke();
        world.RunFrame();
        EXPECT_EQ(results, (std::vector<Result>{expected}));
    }
    const std::vector<Json> closes = EventsTo("/close", 2);
    EXPECT_EQ(closes[0]["params"]["completed"], "false");
    EXPECT_EQ(closes[1]["params"]["completed"], "true");
}

TEST_F(DesktopCrossPromotionSdkTest, TheBannerShowsAlongTheBottomAtTheSizeItReportsAndHides) {
    Start();
    combined->Register(AdType::Banner, "house");
    ASSERT_TRUE(Loaded(SdkType::Banner));
    Show(AdType::Banner);
    // A banner answers at once, with no frame run and no close needed, unlike the full-screen
    // kinds.
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Banner}}));
    EXPECT_TRUE(sdk->IsBannerOnScreen());
    EXPECT_TRUE(combined->IsAdsShowing(AdType::Banner));
    // The provider's size is the strip as drawn: the screen's width, the strip's height.
    const Engine::Rect size = combined->GetBannerSize();
    // The strip's height is a constant in interface units, so it is multiplied by the viewport's
    // scale factor to compare with the size the provider reports.
    const float stripHeight =
        Engine::BannerAdView::kHeight * Engine::UI::Screen::Viewport().scaleFactor;
    EXPECT_FLOAT_EQ(size.width, static_cast<float>(Engine::Screen::Width()));
    EXPECT_FLOAT_EQ(size.height, stripHeight);
    EXPECT_EQ(EventsTo("/impression", 1)[0]["ad_id"], "banner-7");

    combined->CloseAds(AdType::Banner);
    EXPECT_FALSE(sdk->IsBannerOnScreen());
    EXPECT_TRUE(sdk->IsLoaded(SdkType::Banner));  // a banner stays loaded to show again
    results.clear();
    Show(AdType::Banner);
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Banner}}));
    // Still the single request from the first load: neither hiding the banner nor showing it again
    // fetched another.
    EXPECT_EQ(RequestsTo("/request").size(), 1u);
}

TEST_F(DesktopCrossPromotionSdkTest, WithTheServerDownTheNextProviderShowsAndTheSdkRecovers) {
    // The server is started only to obtain a port and an address that really worked, then stopped,
    // so the SDK's connection attempts fail.
    StartServer(0);
    const int port = server->Port();
    const std::string url = server->BaseUrl();
    server.reset();  // nothing listens there now
    StartLayer(url);
    ASSERT_TRUE(RunUntil([&] { return !sessionFailures.empty(); }));
    EXPECT_EQ(sessionFailures[0], AdErrorType::NetworkError);
    EXPECT_FALSE(sdk->IsInitialized());

    combined->Register(AdType::Interstitial, "house");
    Show(AdType::Interstitial);  // the house ad cannot: the always-ready provider shows
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Interstitial}}));

    // Its loads fail (three tries, two seconds apart); one asked for once the server is back
    // opens the session first.
    ASSERT_TRUE(RunUntil([&] { return loadFailures[SdkType::Interstitial].size() == 3; }));
    EXPECT_EQ(loadFailures[SdkType::Interstitial][0].first, AdErrorType::NetworkError);
    // It must be the same port, because the SDK was built with the old address and keeps using it.
    StartServer(port);
    // The three tries are used up by now, so the test asks for a new load itself.
    combined->LoadAd(AdType::Interstitial);
    ASSERT_TRUE(Loaded(SdkType::Interstitial));
    EXPECT_TRUE(sdk->IsInitialized());
}

TEST_F(DesktopCrossPromotionSdkTest,
       AnAdThatCannotBeMadeReadyFailsItsLoadsAndTheNextProviderShows) {
    // One way for an ad to fail. `alterAd` changes the catalogue before the server starts and
    // `alterFile` changes the picture after it, so the server always loads its catalogue while the
    // picture file is still intact. `says` is a part of the message, not all of it.
    struct Case {
        const char* what;
        std::function<void(Json& interstitial)> alterAd;
        std::function<void(const std::filesystem::path& picture)> alterFile;
        AdErrorType error;
        const char* says;
    };
    // A generic lambda, so that the same do-nothing step fits both function types, the one taking
    // a Json& and the one taking a const path&.
    const auto keep = [](auto&) {};
    const Case cases[] = {
        {"the download fails", keep,
         [](const std::filesystem::path& picture) { std::filesystem::remove(picture); },
         AdErrorType::NetworkError, "Error: "},
        {"the download is no picture", keep,
         [](const std::filesystem::path& picture) { std::ofstream(picture) << "<html>"; },
         AdErrorType::ResourceNotPrepared, "cannot be shown: not a PNG picture"},
        {"a video", [](Json& ad) { ad["resource_type"] = "video"; }, keep,
         AdErrorType::NotSupportResource, "the desktop shows pictures only"},
        {"no ad of the kind", [](Json& ad) { ad = Json::object(); }, keep, AdErrorType::NoAdData,
         "The server has no interstitial ad."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Json& ad = catalog["ads"]["interstitial"];
        // A copy, not a reference: the entry is about to be altered or erased, and the copy
        // restores it for the next case.
        const Json kept = ad;
        test.alterAd(ad);
        // An emptied object stands for a kind the server has no ad for, so its key is removed
        // altogether. `ad` refers into the erased entry and must not be used after this.
        if (ad.empty())
            catalog["ads"].erase("interstitial");
        Start();
        test.alterFile(folder / "inter.png");
        combined->Register(AdType::Interstitial, "house");
        ASSERT_TRUE(RunUntil([&] { return loadFailures[SdkType::Interstitial].size() == 3; }));
        for (const auto& [error, message] : loadFailures[SdkType::Interstitial]) {
            EXPECT_EQ(error, test.error);
            EXPECT_NE(message.find(test.says), std::string::npos) << message;
        }
        // Each of the three tries asks the server again, even when the request itself succeeded
        // and only the picture failed.
        EXPECT_EQ(RequestsTo("/request").size(), 3u);
        EXPECT_FALSE(sdk->IsLoaded(SdkType::Interstitial));
        Show(AdType::Interstitial);
        world.RunFrame();
        EXPECT_EQ(sdk->ShownAdView(), nullptr);
        EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Interstitial}}));
        Stop();
        // Both the entry and the picture are put back, because the cases share one folder and one
        // catalogue and each assumes it starts from a good ad.
        catalog["ads"]["interstitial"] = kept;
        WritePicture(folder / "inter.png", kInterstitialRgb, 90, 160);
    }
}

TEST_F(DesktopCrossPromotionSdkTest, APlacementRatioOfAHalfLeavesEveryOtherShowToTheNextProvider) {
    catalog["placement_ratio"]["interstitial"] = 0.5;
    Start();
    combined->Register(AdType::Interstitial, "house");
    std::vector<bool> houseAdShown;
    // At a ratio of 0.5 the shows alternate, starting with the house ad: shows 0 and 2 are its
    // own, shows 1 and 3 go to the next provider.
    for (int show = 0; show < 4; ++show) {
        ASSERT_TRUE(Loaded(SdkType::Interstitial));
        Show(AdType::Interstitial);
        world.RunFrame();
        houseAdShown.push_back(sdk->ShownAdView() != nullptr);
        // A house ad has to be closed before the next show, both to get its answer and to free the
        // screen; the next provider has already answered by itself.
        if (sdk->ShownAdView())
            sdk->ShownAdView()->CloseRequested().Invoke();
        world.RunFrame();
    }
    EXPECT_EQ(houseAdShown, (std::vector<bool>{true, false, true, false}));
    // A house ad closed answers (true, true); the always-ready provider (true, false).
    EXPECT_EQ(results, (std::vector<Result>{{true, true, AdType::Interstitial},
                                            {true, false, AdType::Interstitial},
                                            {true, true, AdType::Interstitial},
                                            {true, false, AdType::Interstitial}}));
}

// A full-screen house ad on screen is never covered by a second one: that show goes to the next
// provider.
TEST_F(DesktopCrossPromotionSdkTest, AFullScreenAdOnScreenIsNeverCoveredByAnother) {
    Start();
    combined->Register(AdType::Interstitial, "house");
    combined->Register(AdType::Reward, "house");
    // Both kinds must be ready, or the reward could be passed over simply because it was not
    // loaded.
    ASSERT_TRUE(Loaded(SdkType::Interstitial));
    ASSERT_TRUE(Loaded(SdkType::Reward));
    Show(AdType::Interstitial);
    world.RunFrame();
    ASSERT_NE(sdk->ShownAdView(), nullptr);
    Show(AdType::Reward);
    world.RunFrames(2);
    EXPECT_TRUE(sdk->IsShowing(SdkType::Interstitial));
    EXPECT_FALSE(sdk->IsShowing(SdkType::Reward));
    // The interstitial is still open and has not answered, so the only result is the reward shown
    // by the next provider.
    EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Reward}}));
}

// The reference server's sample catalogue places its banner every other show. A show the house
// ads leave to the next provider reports nothing for them (nothing of theirs is on screen), and
// the next provider is asked.
TEST_F(DesktopCrossPromotionSdkTest, ABannerShowThePlacementRatioGivesAwayGoesToTheNextProvider) {
    const std::filesystem::path sample =
        std::filesystem::path(VIREDODEZA_ASSETS_DIR).parent_path() / "tools" /
        "crosspromotion-server" / "sample";
    std::ifstream catalogFile(sample / "catalog.json");
    catalog = Json::parse(catalogFile);
    // The expected pattern below rests on this ratio, so a changed sample fails here with a clear
    // cause.
    ASSERT_EQ(catalog["placement_ratio"]["banner"], 0.5);
    for (const char* picture : {"banner.png", "interstitial.png", "reward.png"})
        std::filesystem::copy_file(sample / picture, folder / picture,
                                   std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> journal;
    auto next = std::make_shared<ScriptedProvider>("next", &journal);
    next->answer = ScriptedProvider::Answer::Succeed;
    StartServer(0);
    // A failed assertion inside StartServer returns from that function only, so the server is
    // checked again before it is used.
    ASSERT_TRUE(server);
    StartLayer(server->BaseUrl(), next);
    combined->Register(AdType::Banner, "house");
    ASSERT_TRUE(Loaded(SdkType::Banner));
    std::vector<bool> houseBanner, nextAsked;
    for (int show = 0; show < 4; ++show) {
        results.clear();
        journal.clear();
        Show(AdType::Banner);
        world.RunFrames(2);
        // Both providers give this same answer for a banner, so the result cannot tell who showed
        // it; the two lists below can.
        EXPECT_EQ(results, (std::vector<Result>{{true, false, AdType::Banner}})) << show;
        houseBanner.push_back(sdk->IsBannerOnScreen());
        nextAsked.push_back(std::count(journal.begin(), journal.end(), "next show") == 1);
        // Takes the banner down, so that the next reading of IsBannerOnScreen speaks for the next
        // show alone.
        combined->CloseAds(AdType::Banner);
    }
    EXPECT_EQ(houseBanner, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(nextAsked, (std::vector<bool>{false, true, false, true}));
}

}  // namespace

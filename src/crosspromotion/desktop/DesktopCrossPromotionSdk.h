#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crosspromotion/CrossPromotionReplies.h"
#include "crosspromotion/ICrossPromotionSdk.h"
#include "crosspromotion/desktop/CreativeLoader.h"
#include "platform/Routine.h"
#include "platform/services/ads/HouseAdCountdown.h"
#include "platform/ui/ObjectRef.h"

namespace Engine {
class HouseAdView;
}

namespace Quillo::CrossPromotion {

// The house-ad SDK on a desktop, over the server protocol. Initialize opens a session, whose
// reply sets how often each kind may be placed; Load asks for the kind's ad and downloads its
// picture (a load asked for before the session has opened waits for it, and one asked for with
// no session, say the server was down, tries to open it first). Show puts a loaded ad on screen
// through the house-ad views: a full-screen ad counts down its "skippable_after" seconds (real
// time) before its close button appears — a reward is earned when the count ends — and the
// banner is a strip along the bottom of the window. A shown full-screen ad is used up, and the
// next of its kind is loaded when it closes; the banner stays loaded. Each display sends the
// server an "impression" event, each closed full-screen ad a "close" event.
//
// A show the SDK cannot serve (nothing loaded, another full-screen ad on show, or the kind's
// placement ratio says the game takes this place) raises the kind's fallback event. A kind is
// placed while the shows it served stay within ratio x the shows asked for, so a ratio of 1
// serves every show, 0.5 every other one starting with the first, and 0 none.
//
// Every event is raised from the frame loop, never inside the call that caused it. Main thread
// only; the views are objects of the world that is current when they are shown.
class DesktopCrossPromotionSdk : public ICrossPromotionSdk {
public:
    struct Settings {
        std::string baseUrl;  // the ad server, "http://host:port"
        int timeOutSeconds = 10;
        // Where creatives are downloaded to.
        std::filesystem::path resourceFolder;
        // The screen's pixels per inch; a desktop reports none of its own.
        float screenDpi = 96;
    };

    explicit DesktopCrossPromotionSdk(Settings settings);
    ~DesktopCrossPromotionSdk() override;
    DesktopCrossPromotionSdk(const DesktopCrossPromotionSdk&) = delete;
    DesktopCrossPromotionSdk& operator=(const DesktopCrossPromotionSdk&) = delete;

    void Initialize(const std::string& adKey, bool debugMode,
                    const UserId::IUserInformation& userInformation) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(AdType type) override;
    bool IsLoaded(AdType type) const override;
    void Show(AdType type) override;
    bool IsShowing(AdType type) const override;
    void Close(AdType type) override;

    // The banner strip: the screen's width, and its height in pixels before the device scale
    // of BannerHeightScale, so the ad layer's banner size is the strip as drawn.
    float BannerWidth() const override;
    float BannerHeight() const override;
    // A screen of 7 inches or more across whose sides are less than 1.6 : 1 apart.
    bool IsTablet() const override;
    float ScreenDpi() const override { return settings_.screenDpi; }

    const AdPlacementRatio& PlacementRatio() const { return ratio_; }
    // The loaded (or shown) ad of the kind; none while it has none.
    const AdInfo* AdOf(AdType type) const;
    // The full-screen ad on show; nullptr when none is.
    Engine::HouseAdView* ShownAdView() const;
    bool IsBannerOnScreen() const;

private:
    enum class State { Idle, Loading, Loaded, Showing };
    struct Kind {
        State state = State::Idle;
        std::optional<LoadedCreative> creative;
        int showsAsked = 0;
        int showsServed = 0;
        Engine::UI::ObjectRef view;
        Engine::HouseAdCountdown countdown;
        bool completed = false;
    };

    Kind& KindOf(AdType type) { return kinds_[type]; }
    void OpenSession();
    void OnSessionOpened(const AdPlacementRatio& ratio);
    void OnSessionFailed(AdErrorType error, const std::string& message);
    void StartLoad(AdType type);
    void OnLoaded(AdType type, const LoadedCreative& creative);
    void OnLoadFailed(AdType type, AdErrorType error, const std::string& message);
    // The ratio's say on this show; counts it.
    bool PlacementAllows(AdType type);
    bool IsFullscreenOnShow() const;
    void ShowFullscreen(AdType type);
    void ShowBanner();
    void CloseFullscreen(AdType type);
    // An analytics event about the kind's ad, with its "placement_type".
    void SendEvent(const std::string& logType, AdType type,
                   std::map<std::string, std::string> parameters);

    Engine::Routine RunCountdown(AdType type, Engine::UI::ObjectRef view);
    // Runs `raise` on the next frame (dropped with a log line when no world runs).
    void Later(std::function<void()> raise);
    Engine::Routine RaiseOnNextFrame(std::function<void()> raise);
    static void DestroyView(Engine::UI::ObjectRef& view);

    Settings settings_;
    HouseAdServerAccess server_;
    bool keyGiven_ = false;
    bool sessionOpening_ = false;
    bool initialized_ = false;
    AdPlacementRatio ratio_;
    std::map<AdType, Kind> kinds_;
    std::vector<AdType> waitingForSession_;
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace Quillo::CrossPromotion

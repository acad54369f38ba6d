#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Json.h"
#include "platform/Routine.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/ads/IAdMediationService.h"
#include "platform/ui/ObjectRef.h"

namespace Engine {

class HouseAdView;

// The ad network on a desktop: our own house ads. A load answers after the settings' load
// delay, filled or not; a shown ad is a full-screen house ad that runs for the settings'
// duration with a visible countdown, pays its impression and (rewarded) its reward when the
// duration has been watched, and is hidden when the player closes it. There is one banner (a
// new one replaces it), a strip at the bottom of the window. All timing is the world's real
// (unscaled) time, in its frame loop, like an ad network that knows nothing of the game's time
// scale; every notification is raised from the frame loop on a later frame, never inside the
// call that caused it. The SDK key is kept, never written anywhere.
class DesktopAdMediationService : public IAdMediationService {
public:
    static constexpr const char* kPlatformName = "house_mediation";
    static constexpr const char* kNetworkName = "HouseAds";
    static constexpr double kInterstitialRevenue = 0.004;
    static constexpr double kRewardedRevenue = 0.012;
    static constexpr double kBannerRevenue = 0.0004;

    explicit DesktopAdMediationService(AdNetworkSettings settings = {});
    ~DesktopAdMediationService() override;

    std::string MediationPlatformName() const override { return kPlatformName; }
    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadAd(FullscreenAdKind kind, const std::string& adUnitId) override;
    bool IsAdReady(FullscreenAdKind kind, const std::string& adUnitId) const override;
    void ShowAd(FullscreenAdKind kind, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    const AdNetworkSettings& Settings() const { return settings_; }
    // The automation driver's settings command: see AdNetworkSettings::Apply. Loads already
    // under way keep their delay and take the fill in force when they answer.
    bool ApplySettings(const Json& patch, std::string* error);

    // Closes the full-screen ad on show, as its close button does; Hidden follows on the next
    // frame. An ad that has not run its duration pays nothing and grants no reward. False when
    // no ad is on screen.
    bool CloseShownAd();
    // The view of the ad on show, once it is displayed; nullptr otherwise.
    HouseAdView* ShownAdView() const;

    // {"initialized", "sdkKeySet", "settings", "units": [{"format", "unit", "state"}],
    // "showing": {"format", "unit", "displayed", "watched", "duration", "completed"} or null,
    // "banner": {"unit", "loaded", "visible"} or null}. "state" is "idle", "loading" or "ready".
    Json StateJson() const;

private:
    enum class UnitState { Idle, Loading, Ready };
    struct ShownAd {
        FullscreenAdKind kind;
        std::string unit;
        int show = 0;  // tells this show from a later one of the same unit
        double duration = 0;
        double watched = 0;
        bool completed = false;
        UI::ObjectRef view;  // set once the ad is displayed
    };
    struct Banner {
        std::string unit;
        BannerPosition position = BannerPosition::BottomCenter;
        Color background{0, 0, 0, 0};
        float width = 320;
        bool loaded = false;
        bool visible = false;  // asked to show; drawn once loaded
        UI::ObjectRef view;
    };
    using UnitKey = std::pair<FullscreenAdKind, std::string>;

    // False (and a log line) when no world runs the routine.
    bool Start(Routine routine);
    AdInfo InfoFor(FullscreenAdKind kind, const std::string& unit) const;
    AdInfo BannerInfo(const std::string& unit) const;
    bool Fills(FullscreenAdKind kind) const;

    Routine CompleteInitialization();
    Routine AnswerLoad(FullscreenAdKind kind, std::string unit);
    Routine FailDisplay(FullscreenAdKind kind, std::string unit, AdErrorInfo error);
    Routine RunShownAd(int show);
    bool IsShowing(int show) const;
    Routine AnnounceHidden(FullscreenAdKind kind, std::string unit);
    Routine LoadBanner(std::string unit);
    Banner* BannerOf(const std::string& adUnitId);
    void UpdateBannerView();
    void RedrawBanner();
    UI::ObjectRef MakeBannerView() const;
    Routine PayBannerImpression(std::string unit);
    static void DestroyView(UI::ObjectRef& view);

    AdNetworkSettings settings_;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<UnitKey, UnitState> units_;
    std::optional<ShownAd> shown_;
    int lastShow_ = 0;
    std::optional<Banner> banner_;
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace Engine

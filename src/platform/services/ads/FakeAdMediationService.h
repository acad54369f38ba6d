#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ads/IAdMediationService.h"

namespace Engine {

// A scriptable ad-mediation service for tests: it records every call, and nothing happens by
// itself. The script completes the initialisation, decides which units are ready, and raises
// the notifications through Events() and BannerEvents() directly.
class FakeAdMediationService : public IAdMediationService {
public:
    struct Request {
        FullscreenAdKind kind;
        std::string unit;
        bool operator==(const Request&) const = default;
    };
    struct BannerState {
        bool created = false;
        BannerPosition position = BannerPosition::BottomCenter;
        Color background{1, 1, 1, 1};
        float width = 0;
        bool visible = false;
    };

    std::string MediationPlatformName() const override { return "fake_mediation"; }
    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void InitializeSdk() override { ++initializeCount_; }
    bool IsInitialized() const override { return initialized_; }

    void LoadAd(FullscreenAdKind kind, const std::string& adUnitId) override;
    bool IsAdReady(FullscreenAdKind kind, const std::string& adUnitId) const override;
    // Records the request and uses the unit's ad up; the script raises what follows.
    void ShowAd(FullscreenAdKind kind, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    // Script: the SDK reports itself initialised.
    void CompleteInitialization();
    // Script: the unit's ad becomes ready (or not), without a notification.
    void SetAdReady(FullscreenAdKind kind, const std::string& adUnitId, bool ready);
    // Script: the unit's ad is loaded and Loaded is raised.
    void CompleteLoad(FullscreenAdKind kind, const std::string& adUnitId);
    // Script: LoadFailed is raised for the unit.
    void FailLoad(FullscreenAdKind kind, const std::string& adUnitId);

    const std::string& SdkKey() const { return sdkKey_; }
    int InitializeCount() const { return initializeCount_; }
    const std::vector<Request>& LoadRequests() const { return loads_; }
    const std::vector<Request>& ShowRequests() const { return shows_; }
    // Every banner the controller touched, by unit.
    const std::map<std::string, BannerState>& Banners() const { return banners_; }

private:
    std::string sdkKey_;
    int initializeCount_ = 0;
    bool initialized_ = false;
    std::map<std::pair<FullscreenAdKind, std::string>, bool> ready_;
    std::vector<Request> loads_;
    std::vector<Request> shows_;
    std::map<std::string, BannerState> banners_;
};

}  // namespace Engine

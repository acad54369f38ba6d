#pragma once
#include <map>
#include <memory>

#include "ads/combined/IAdvertisement.h"
#include "ads/combined/IAdvertisementsService.h"

namespace Quillo::Ads {

// A mock ad of any kind (interstitial, reward, banner or MREC): always ready, never running or
// showing; a show succeeds at once.
class MockUpAdvertisement : public IAdvertisement {
public:
    AdType GetAdType() const override { return _adType; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void Initialize(AdType adType, const std::string& adUnit) override;
    void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;
    bool IsAdReady() const override { return true; }
    void LoadAd() override {}
    void Close() override {}
    bool IsRunning() const override { return false; }
    bool IsShowing() const override { return false; }
    WatchedTime GetWatchedTime() const override { return std::chrono::system_clock::now(); }

private:
    AdType _adType = AdType::None;
    std::string _adUnitId;
};

// A provider that always succeeds at once, for tests and tools.
class MockUpAdvertisementService : public IAdvertisementsService {
public:
    Engine::Event<>& InitializedEvent() override { return initialized_; }
    // Raises the initialised event once, then forgets its handlers.
    void Initialize() override;
    bool IsAvailable() const override { return true; }
    bool IsAdReady(AdType) const override { return true; }
    // One mock ad per kind, made on the first registration.
    void Register(AdType adType, const std::string& adUnit) override;
    // The kind's mock ad succeeds; an unregistered kind falls back.
    void Show(AdType adType, ResultCallback resultCallback, FallbackCallback fallbackCallback,
              const AdEventData& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType) override {}
    bool IsAdsShowing(AdType) const override { return true; }
    // (0, -screen height / 2, 320, 100).
    Engine::Rect GetBannerSize() const override;
    WatchedTime GetWatchedTime(AdType) const override { return std::chrono::system_clock::now(); }

private:
    Engine::Event<> initialized_;
    std::map<AdType, std::unique_ptr<MockUpAdvertisement>> ads_;
};

}  // namespace Quillo::Ads

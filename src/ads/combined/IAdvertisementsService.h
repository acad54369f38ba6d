#pragma once
#include <string>

#include "ads/combined/AdsTypes.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Quillo::Ads {

// One advertisement provider.
class IAdvertisementsService {
public:
    virtual ~IAdvertisementsService() = default;

    // Raised once the provider is initialised.
    virtual Engine::Event<>& InitializedEvent() = 0;
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(AdType adType) const = 0;
    virtual void Register(AdType adType, const std::string& adUnit) = 0;
    // Shows the kind; a provider that cannot calls `fallbackCallback` (when given) instead.
    virtual void Show(AdType adType, ResultCallback resultCallback,
                      FallbackCallback fallbackCallback, const AdEventData& adEventData) = 0;
    virtual void LoadAd(AdType adType) = 0;
    virtual void CloseAds(AdType adType) = 0;
    virtual bool IsAdsShowing(AdType adType) const = 0;
    // (x, y, width, height) of the banner.
    virtual Engine::Rect GetBannerSize() const = 0;
    virtual WatchedTime GetWatchedTime(AdType adType) const = 0;
};

}  // namespace Quillo::Ads

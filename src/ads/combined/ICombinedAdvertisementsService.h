/*
 * Declares two views of the same ads: a service that is addressed by kind on every call, and an ad
 * object that is given its kind once in Initialize. Both report a show's outcome through the
 * result callback.
 */
#pragma once
#include <memory>
#include <string>

#include "ads/combined/IAdvertisementsService.h"

namespace Quillo::Ads {

// Several providers behind one interface, falling back from one to the next.
class ICombinedAdvertisementsService {
public:
    virtual ~ICombinedAdvertisementsService() = default;

    // The pointer is shared, so the caller may keep using the provider after adding it.
    virtual void AddService(int weight, std::shared_ptr<IAdvertisementsService> service) = 0;
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(AdType adType) const = 0;
    virtual void Register(AdType adType, const std::string& adUnit) = 0;
    // Takes no fallback callback, unlike the Show of a single provider, because moving on to the
    // next provider belongs to this layer.
    virtual void Show(AdType adType, ResultCallback resultCallback,
                      const AdEventData& adEventData) = 0;
    virtual void LoadAd(AdType adType) = 0;
    virtual void CloseAds(AdType adType) = 0;
    virtual bool IsAdsShowing(AdType adType) const = 0;
    virtual Engine::Rect GetBannerSize() const = 0;
};

// One kind of ad over every provider.
class ICombinedAdvertisement {
public:
    virtual ~ICombinedAdvertisement() = default;

    virtual AdType GetAdType() const = 0;
    virtual void Initialize(AdType adType) = 0;
    virtual void Show(ResultCallback resultCallback, const AdEventData& adEventData) = 0;
    virtual void LoadAd() = 0;
    virtual void Close() = 0;
};

}  // namespace Quillo::Ads

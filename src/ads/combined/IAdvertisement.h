/*
 * Sets the contract for a single ad: Initialize gives it its kind and unit id, and the outcome of
 * Show comes through the callback, because Show itself returns nothing.
 */
#pragma once
#include <string>

#include "ads/combined/AdsTypes.h"

namespace Quillo::Ads {

// One ad of a provider.
class IAdvertisement {
public:
    // Virtual, so an ad can be deleted through a pointer to this interface.
    virtual ~IAdvertisement() = default;

    virtual AdType GetAdType() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual void Initialize(AdType adType, const std::string& adUnit) = 0;
    virtual void Show(ResultCallback resultCallback, const AdEventData& adEventData) = 0;
    virtual bool IsAdReady() const = 0;
    virtual void LoadAd() = 0;
    virtual void Close() = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsShowing() const = 0;
    virtual WatchedTime GetWatchedTime() const = 0;
};

}  // namespace Quillo::Ads

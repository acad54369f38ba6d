#pragma once
#include <map>
#include <memory>
#include <stdexcept>

#include "ads/combined/CombinedAdvertisement.h"
#include "ads/combined/ICombinedAdvertisementsService.h"

namespace Quillo::Ads {

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Providers kept best first by weight (equal weights in no promised order); a show of a kind
// that was registered with a unit goes through that kind's CombinedAdvertisement.
class CombinedAdvertisementsService : public ICombinedAdvertisementsService {
public:
    void AddService(int weight, std::shared_ptr<IAdvertisementsService> service) override;
    void Initialize() override;
    bool IsAvailable() const override;
    bool IsAdReady(AdType adType) const override;
    // Registers with every provider; a kind of 1 to 4 with a unit also gets its combined ad.
    void Register(AdType adType, const std::string& adUnit) override;
    // Fails at once, (false, false, kind), with no provider available or no combined ad.
    void Show(AdType adType, ResultCallback resultCallback,
              const AdEventData& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType adType) override;
    bool IsAdsShowing(AdType adType) const override;
    // The banner of the first provider that shows one; all zero when none does.
    Engine::Rect GetBannerSize() const override;
    // The combined layer keeps no watched time of its own (each provider has one): it throws
    // NotImplementedError, so a caller cannot take a made-up time for a real one.
    WatchedTime GetWatchedTime(AdType adType) const;

    const ServiceList& Services() const { return _advertisementsServices; }
    bool HasCombinedAd(AdType adType) const { return _adsTable.contains(adType); }

private:
    template <class Test>
    bool Any(const Test& test) const;

    ServiceList _advertisementsServices;
    std::map<AdType, std::unique_ptr<ICombinedAdvertisement>> _adsTable;
};

}  // namespace Quillo::Ads

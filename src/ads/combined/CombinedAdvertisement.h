#pragma once
#include <memory>
#include <optional>

#include "ads/combined/CombinedAdvertisementServiceInfo.h"
#include "ads/combined/ICombinedAdvertisementsService.h"
#include "platform/Event.h"

namespace Quillo::Ads {

// One kind of ad over the providers, best first: a show goes to the first provider, and each
// provider that cannot show hands it to the next (through the fallback callback it was given, or
// the house-ad SDK's fallback event of this kind). When none is left the caller hears
// (false, false, kind), once.
class CombinedAdvertisement : public ICombinedAdvertisement {
public:
    // `services` is the combined service's list, which outlives this ad.
    explicit CombinedAdvertisement(const ServiceList& services)
        : _advertisementsServices(services) {}

    AdType GetAdType() const override { return _adType; }
    void Initialize(AdType adType) override;
    void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;
    void LoadAd() override;
    void Close() override;

    // Whether a show is still looking for a provider that can play it.
    bool IsFallbackPending() const { return _fallbackInfo.has_value(); }

private:
    struct CrossPromotionFallbackInfo {
        AdType adType;
        ResultCallback resultCallback;
        AdEventData adEventData;
    };
    void OnFallback();
    FallbackCallback FallbackHandler();

    AdType _adType = AdType::None;
    const ServiceList& _advertisementsServices;
    std::size_t _currentServiceIndex = 0;
    // Tells the fallbacks of an earlier show from those of the current one.
    unsigned _showCount = 0;
    std::optional<CrossPromotionFallbackInfo> _fallbackInfo;
    Engine::EventSubscription<> _sdkFallback;
    // Callbacks held by providers check it, so a late one after this ad is gone does nothing.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace Quillo::Ads

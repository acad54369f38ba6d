#include "ads/combined/CombinedAdvertisement.h"

#include "crosspromotion/CrossPromotionCallbacks.h"

namespace Quillo::Ads {

void CombinedAdvertisement::Initialize(AdType adType) {
    _adType = adType;
    const CrossPromotion::AdType houseAdType = ToCrossPromotionAdType(adType);
    // Without this, initialising again for a kind with no house ad, such as MREC, would keep the
    // former kind's fallback subscription.
    _sdkFallback.Reset();
    if (houseAdType != CrossPromotion::AdType::None) {
        _sdkFallback = Engine::EventSubscription<>(
            CrossPromotion::CrossPromotionCallbacks::Of(houseAdType).OnFallbackEvent,
            [this] { OnFallback(); });
    }
    LoadAd();
}

void CombinedAdvertisement::LoadAd() {
    for (const auto& info : _advertisementsServices)
        info.Service->LoadAd(_adType);
}

void CombinedAdvertisement::Close() {
    for (const auto& info : _advertisementsServices)
        info.Service->CloseAds(_adType);
}

FallbackCallback CombinedAdvertisement::FallbackHandler() {
    // Bound to this show and this provider: only a provider's first fallback moves the show on,
    // so one that reports twice does not skip the provider after it.
    return [this, alive = std::weak_ptr<const int>(_alive), show = _showCount,
            provider = _currentServiceIndex] {
        if (!alive.expired() && show == _showCount && provider == _currentServiceIndex)
            OnFallback();
    };
}

void CombinedAdvertisement::Show(ResultCallback resultCallback, const AdEventData& adEventData) {
    if (_currentServiceIndex < _advertisementsServices.size()) {
        IAdvertisementsService& current = *_advertisementsServices[_currentServiceIndex].Service;
        if (current.IsAdsShowing(_adType))
            current.CloseAds(_adType);
    }
    _currentServiceIndex = 0;
    ++_showCount;
    if (_advertisementsServices.empty()) {
        if (resultCallback)
            resultCallback(false, false, _adType);
        return;
    }
    // The show is over once a provider reports: the fallback state goes before the caller hears,
    // so a caller that starts the next show from its callback keeps that show's state.
    ResultCallback effective = [this, alive = std::weak_ptr<const int>(_alive),
                                caller = std::move(resultCallback)](bool success, bool canceled,
                                                                    AdType adType) {
        if (!alive.expired())
            _fallbackInfo.reset();
        if (caller)
            caller(success, canceled, adType);
    };
    _fallbackInfo = CrossPromotionFallbackInfo{_adType, effective, adEventData};
    _advertisementsServices.front().Service->Show(_adType, effective, FallbackHandler(),
                                                  adEventData);
}

void CombinedAdvertisement::OnFallback() {
    if (!_fallbackInfo)
        return;  // the show has already ended
    ++_currentServiceIndex;
    // A copy, because a result given during the calls below resets _fallbackInfo.
    const CrossPromotionFallbackInfo info = *_fallbackInfo;
    if (_currentServiceIndex < _advertisementsServices.size()) {
        _advertisementsServices[_currentServiceIndex].Service->Show(
            info.adType, info.resultCallback, FallbackHandler(), info.adEventData);
        return;
    }
    // With two providers the index goes 0, 1, 2; at 2 none is left, and this wrapped callback
    // clears the pending show, then tells the caller.
    info.resultCallback(false, false, info.adType);
}

}  // namespace Quillo::Ads

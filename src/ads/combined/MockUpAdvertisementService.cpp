/*
 * Stands in for a real provider without any SDK: Register makes an ad per kind, and Show answers
 * through that ad before it returns.
 */
#include "ads/combined/MockUpAdvertisementService.h"

#include "platform/Screen.h"

namespace Quillo::Ads {

void MockUpAdvertisement::Initialize(AdType adType, const std::string& adUnit) {
    _adType = adType;
    _adUnitId = adUnit;
}

void MockUpAdvertisement::Show(ResultCallback resultCallback, const AdEventData&) {
    // The callback is optional; without one the show does nothing.
    if (resultCallback)
        resultCallback(true, false, _adType);
}

void MockUpAdvertisementService::Initialize() {
    initialized_.Invoke();
    // Cleared only after the call above, or the handlers would never hear the event.
    initialized_.RemoveAll();
}

void MockUpAdvertisementService::Register(AdType adType, const std::string& adUnit) {
    // A repeated registration is ignored, so the first unit id stays.
    if (adType == AdType::None || ads_.contains(adType))
        return;
    auto ad = std::make_unique<MockUpAdvertisement>();
    ad->Initialize(adType, adUnit);
    ads_[adType] = std::move(ad);
}

void MockUpAdvertisementService::Show(AdType adType, ResultCallback resultCallback,
                                      FallbackCallback fallbackCallback,
                                      const AdEventData& adEventData) {
    const auto ad = ads_.find(adType);
    if (ad != ads_.end()) {
        ad->second->Show(std::move(resultCallback), adEventData);
    } else if (fallbackCallback) {
        fallbackCallback();
    }
}

void MockUpAdvertisementService::LoadAd(AdType adType) {
    if (const auto ad = ads_.find(adType); ad != ads_.end())
        ad->second->LoadAd();
}

Engine::Rect MockUpAdvertisementService::GetBannerSize() const {
    // The cast comes before the division, so an odd height keeps its half: 1921 gives -960.5.
    return {0, -static_cast<float>(Engine::Screen::Height()) / 2, 320, 100};
}

}  // namespace Quillo::Ads

/*
 * Holds one ad object per registered kind and forwards calls to it. Register creates the object
 * and initialises it; for a kind without one, loads and closes do nothing and shows go to the
 * fallback. Shows also need the SDK to be initialised, which Initialize begins and the SDK's event
 * reports through this provider's own event.
 */
#include "ads/combined/CrossPromotionAdvertisementsService.h"

#include <utility>

#include "ads/combined/CrossPromotionBannerAds.h"
#include "ads/combined/CrossPromotionFullscreenAds.h"
#include "crosspromotion/BannerHeightScale.h"
#include "crosspromotion/CrossPromotionCallbacks.h"
#include "platform/Screen.h"

namespace Quillo::Ads {

CrossPromotionAdvertisementsService::CrossPromotionAdvertisementsService(
    std::string sdkKey, bool debugMode, Util::ICoroutineManager& coroutines,
    GameEvent::IGameEventManager& eventManager, const UserId::IUserInformation& userInformation,
    CrossPromotion::ICrossPromotionSdk& sdk)
    : _sdkKey(std::move(sdkKey)),
      _debugMode(debugMode),
      _coroutines(coroutines),
      _eventManager(eventManager),
      _userInformation(userInformation),
      _sdk(sdk) {}

void CrossPromotionAdvertisementsService::Initialize() {
    // Subscribed before the SDK starts, so a report made during its Initialize still reaches the
    // listeners.
    _sdkInitialized = {CrossPromotion::CrossPromotionCallbacks::OnInitializedEvent,
                       [this] { initialized_.Invoke(); }};
    _sdk.Initialize(_sdkKey, _debugMode, _userInformation);
}

IAdvertisement* CrossPromotionAdvertisementsService::AdOf(AdType adType) const {
    const auto ad = _ads.find(adType);
    return ad == _ads.end() ? nullptr : ad->second.get();
}

bool CrossPromotionAdvertisementsService::IsAdReady(AdType adType) const {
    const IAdvertisement* ad = AdOf(adType);
    return ad && ad->IsAdReady();
}

void CrossPromotionAdvertisementsService::Register(AdType adType, const std::string&) {
    if (adType == AdType::None || _ads.contains(adType))
        return;
    std::unique_ptr<IAdvertisement> ad;
    switch (adType) {
        case AdType::Interstitial:
            ad = std::make_unique<CrossPromotionInterstitialAds>(_sdk, _coroutines);
            break;
        case AdType::Reward:
            ad = std::make_unique<CrossPromotionRewardAds>(_sdk, _coroutines);
            break;
        case AdType::Banner:
            ad = std::make_unique<CrossPromotionBannerAds>(_sdk, _coroutines, _eventManager);
            break;
        case AdType::None:
        case AdType::MREC:  // house ads have no MREC
            // Leaving before the map is touched keeps AdOf at nullptr for MREC, so its shows take
            // the fallback.
            return;
    }
    // Taken before the move, which leaves `ad` empty; the map owns the object from then on.
    IAdvertisement& registered = *ad;
    _ads[adType] = std::move(ad);
    registered.Initialize(adType, "");  // house ads have no units
}

void CrossPromotionAdvertisementsService::Show(AdType adType, ResultCallback resultCallback,
                                               FallbackCallback fallbackCallback,
                                               const AdEventData& adEventData) {
    IAdvertisement* ad = AdOf(adType);
    // At most one path is taken: the ad, the fallback, or a failure told to the caller. The ad is
    // not given the fallback; once it has the show, the SDK's fallback event, which
    // CombinedAdvertisement listens to, leads to the next provider.
    if (_sdk.IsInitialized() && ad) {
        ad->Show(std::move(resultCallback), adEventData);
    } else if (fallbackCallback) {
        fallbackCallback();
    } else if (resultCallback) {
        resultCallback(false, false, adType);
    }
}

void CrossPromotionAdvertisementsService::LoadAd(AdType adType) {
    if (IAdvertisement* ad = AdOf(adType))
        ad->LoadAd();
}

void CrossPromotionAdvertisementsService::CloseAds(AdType adType) {
    IAdvertisement* ad = AdOf(adType);
    // Closing a banner that is not up would still fire HideBannerEvent, hence the test.
    if (ad && ad->IsRunning())
        ad->Close();
}

bool CrossPromotionAdvertisementsService::IsAdsShowing(AdType adType) const {
    const IAdvertisement* ad = AdOf(adType);
    return ad && ad->IsShowing();
}

Engine::Rect CrossPromotionAdvertisementsService::GetBannerSize() const {
    // A phone of 1080 by 1920 at 400 dpi is 2.7 inches wide; an SDK height of 50 then becomes 135,
    // and y is 135 - 960 = -825.
    const float inches = static_cast<float>(Engine::Screen::Width()) / _sdk.ScreenDpi();
    const float height =
        _sdk.BannerHeight() * CrossPromotion::BannerHeightScale(_sdk.IsTablet(), inches);
    return {0, height - static_cast<float>(Engine::Screen::Height()) / 2, _sdk.BannerWidth(),
            height};
}

WatchedTime CrossPromotionAdvertisementsService::GetWatchedTime(AdType adType) const {
    const IAdvertisement* ad = AdOf(adType);
    return ad ? ad->GetWatchedTime() : std::chrono::system_clock::now();
}

}  // namespace Quillo::Ads

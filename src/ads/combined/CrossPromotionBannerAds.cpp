#include "ads/combined/CrossPromotionBannerAds.h"

#include "crosspromotion/CrossPromotionCallbacks.h"

namespace Quillo::Ads {

using CrossPromotion::CrossPromotionCallbacks;

CrossPromotionBannerAds::CrossPromotionBannerAds(CrossPromotion::ICrossPromotionSdk& sdk,
                                                 Util::ICoroutineManager& coroutines,
                                                 GameEvent::IGameEventManager& eventManager)
    : _sdk(sdk), _coroutines(coroutines), _eventManager(eventManager) {}

CrossPromotionBannerAds::~CrossPromotionBannerAds() {
    // A waiting retry would otherwise resume and use this object after its end.
    if (_retryRoutine)
        _coroutines.Stop(_retryRoutine);
}

void CrossPromotionBannerAds::Initialize(AdType adType, const std::string& adUnit) {
    _adType = adType;
    _adUnitId = adUnit;
    CrossPromotion::AdKindCallbacks& callbacks = CrossPromotionCallbacks::Banner();
    _loaded = {callbacks.OnLoadedEvent, [this] {
                   _retryAttempt = 0;
                   _isLoaded = true;
               }};
    _loadFailed = {callbacks.OnLoadFailedEvent,
                   [this](CrossPromotion::AdErrorType, const std::string&) { OnLoadFailed(); }};
    _fallback = {callbacks.OnFallbackEvent, [this] { _isShowing = false; }};
    LoadAd();
}

void CrossPromotionBannerAds::LoadAd() {
    if (_isLoading)
        return;  // a loaded banner keeps the mark: it stays loaded
    // Set before the call: a failure reported inside Load clears it again, while setting it
    // afterwards would block further loads.
    _isLoading = true;
    _sdk.Load(CrossPromotion::AdType::Banner);
}

void CrossPromotionBannerAds::OnLoadFailed() {
    // After the last retry the mark is cleared too, so a later show can try again.
    _isLoading = false;
    // The count is 0, 1 and 2 at the first three failures, giving waits of 2, 4 and 6 seconds; at
    // the fourth it is 3 and retrying stops.
    if (_retryAttempt >= kMaxLoadRetries) {
        _retryAttempt = 0;
        return;
    }
    ++_retryAttempt;
    _retryRoutine = _coroutines.Coroutine(LoadAfter(kRetryStepSeconds * _retryAttempt));
}

Engine::Routine CrossPromotionBannerAds::LoadAfter(double seconds) {
    co_await Engine::WaitSecondsRealtime(seconds);
    // Cleared before loading, since a load that fails at once stores the next retry's handle here.
    _retryRoutine = 0;
    LoadAd();
}

void CrossPromotionBannerAds::Show(ResultCallback resultCallback, const AdEventData&) {
    if (_isShowing)
        return;
    if (!_sdk.IsLoaded(CrossPromotion::AdType::Banner))
        LoadAd();
    _isShowing = true;
    _sdk.Show(CrossPromotion::AdType::Banner);
    _eventManager.Fire(GameEvent::ShowBannerEvent{});
    // The SDK decides at the show whether the banner goes up (its placement ratio may leave the
    // place to another provider). Only a banner on screen is a success; otherwise the SDK's
    // fallback follows and the next provider is asked.
    if (_sdk.IsShowing(CrossPromotion::AdType::Banner) && resultCallback)
        resultCallback(true, false, AdType::Banner);
}

void CrossPromotionBannerAds::Close() {
    _isShowing = false;
    _sdk.Close(CrossPromotion::AdType::Banner);
    _eventManager.Fire(GameEvent::HideBannerEvent{});
}

}  // namespace Quillo::Ads

/*
 * Loads and shows one full-screen ad through the cross-promotion SDK and turns the SDK's events
 * into an answer for the caller. Initialize has to come first: it sets the kind, hooks the events
 * and begins the first load. Show keeps the caller's callback, which a close event or the last
 * failed load later takes out and answers, while a fallback event drops it. The interstitial and
 * reward classes only supply the hooks that differ between them.
 */
#include "ads/combined/CrossPromotionFullscreenAds.h"

#include "crosspromotion/CrossPromotionCallbacks.h"
#include "platform/Log.h"

namespace Quillo::Ads {

CrossPromotionFullscreenAds::CrossPromotionFullscreenAds(CrossPromotion::ICrossPromotionSdk& sdk,
                                                         Util::ICoroutineManager& coroutines)
    : _sdk(sdk), _coroutines(coroutines) {}

CrossPromotionFullscreenAds::~CrossPromotionFullscreenAds() {
    // The waiting routine uses this object after its delay, so it must not outlive it.
    if (_retryRoutine)
        _coroutines.Stop(_retryRoutine);
}

void CrossPromotionFullscreenAds::Initialize(AdType adType, const std::string& adUnit) {
    _adType = adType;
    _adUnitId = adUnit;
    _isInitialized = true;
    _watchedTime = std::chrono::system_clock::now();
    CrossPromotion::AdKindCallbacks& callbacks =
        CrossPromotion::CrossPromotionCallbacks::Of(ToCrossPromotionAdType(adType));
    // The events are hooked before LoadAd below, so even a result raised during that call is
    // heard.
    _loaded = {callbacks.OnLoadedEvent, [this] { OnLoaded(); }};
    _loadFailed = {callbacks.OnLoadFailedEvent,
                   [this](CrossPromotion::AdErrorType, const std::string&) { OnLoadFailed(); }};
    _closed = {callbacks.OnDisplayClosedEvent, [this] { OnDisplayClosed(); }};
    _fallback = {callbacks.OnFallbackEvent, [this] { OnFallback(); }};
    // Emptied first, so a second Initialize does not pile up handlers of the kind's own events.
    _kindSubscriptions.clear();
    SubscribeToKindEvents(callbacks);
    LoadAd();
}

bool CrossPromotionFullscreenAds::IsAdReady() const {
    return _sdk.IsLoaded(ToCrossPromotionAdType(_adType));
}

void CrossPromotionFullscreenAds::LoadAd() {
    // One load at a time: a second request neither reaches the SDK nor uses up an attempt.
    if (_isLoading)
        return;
    _isLoading = true;
    ++_loadAttempts;
    _sdk.Load(ToCrossPromotionAdType(_adType));
}

void CrossPromotionFullscreenAds::OnLoaded() {
    _isLoading = false;
    _loadAttempts = 0;
    // _isRunning is set when a show was asked for before this load finished, so the ad goes to the
    // SDK now.
    if (_isRunning)
        ShowNow();
}

void CrossPromotionFullscreenAds::OnLoadFailed() {
    _isLoading = false;
    RetryLoad();
}

// The first load makes _loadAttempts 1, so failures at 1 and 2 each start a delayed retry. The
// failure at 3 gives up and sets the count back to 0, which lets a later LoadAd begin a new
// series.
void CrossPromotionFullscreenAds::RetryLoad() {
    if (_isLoading)
        return;
    if (_loadAttempts < kMaxLoadAttempts) {
        _retryRoutine = _coroutines.Coroutine(LoadAfterDelay());
        return;
    }
    EndShow();
    _isLoading = false;
    _loadAttempts = 0;
    // The callback is taken out before it is called, so it is answered once, and a new Show made
    // from inside it can store its own.
    if (ResultCallback waiting = std::exchange(_resultCallback, nullptr))
        waiting(false, false, _adType);
}

Engine::Routine CrossPromotionFullscreenAds::LoadAfterDelay() {
    if (_isLoading)
        co_return;
    // Set before the wait, so a LoadAd that comes during the delay does not start a second load
    // beside this one.
    _isLoading = true;
    ++_loadAttempts;
    co_await Engine::WaitSecondsRealtime(kRetryDelaySeconds);
    // The wait is over, so the destructor has no routine left to stop.
    _retryRoutine = 0;
    _sdk.Load(ToCrossPromotionAdType(_adType));
}

void CrossPromotionFullscreenAds::Show(ResultCallback resultCallback, const AdEventData&) {
    // The running show keeps its own callback; the new one goes only to the hook.
    if (_isRunning) {
        ShowWhileRunning(resultCallback);
        return;
    }
    if (!_sdk.IsLoaded(ToCrossPromotionAdType(_adType)))
        LoadAd();
    _resultCallback = std::move(resultCallback);
    // Runs before the ad is shown, so a reward left over from an earlier show cannot count for
    // this one.
    BeforeShow();
    _isRunning = true;
    ShowNow();
}

void CrossPromotionFullscreenAds::ShowNow() {
    _isShowing = true;
    _watchedTime = std::chrono::system_clock::now();
    _sdk.Show(ToCrossPromotionAdType(_adType));
}

void CrossPromotionFullscreenAds::OnDisplayClosed() {
    // The flags are cleared before the answer, so the callback already sees the ad as not running.
    EndShow();
    if (ResultCallback waiting = std::exchange(_resultCallback, nullptr))
        AnswerClosed(waiting);
}

void CrossPromotionFullscreenAds::OnFallback() {
    EndShow();
    // With the callback gone, a close event that follows finds nobody to answer.
    _resultCallback = nullptr;
}

void CrossPromotionFullscreenAds::Close() {
    Engine::Debug::LogError("Trying to close a wrong method.");
}

void CrossPromotionInterstitialAds::AnswerClosed(const ResultCallback& resultCallback) {
    resultCallback(true, true, GetAdType());
}

void CrossPromotionRewardAds::ShowWhileRunning(const ResultCallback& resultCallback) {
    if (resultCallback)
        resultCallback(false, false, GetAdType());
}

void CrossPromotionRewardAds::SubscribeToKindEvents(CrossPromotion::AdKindCallbacks& callbacks) {
    // Finishing only notes the reward; the callback stays stored until the close event. Finished
    // and then closed answers (true, false), closed without finishing answers (false, true).
    _kindSubscriptions.emplace_back(callbacks.OnDisplayFinishedEvent, [this] {
        EndShow();
        _rewarded = true;
    });
}

void CrossPromotionRewardAds::AnswerClosed(const ResultCallback& resultCallback) {
    const bool rewarded = std::exchange(_rewarded, false);
    resultCallback(rewarded, !rewarded, GetAdType());
}

}  // namespace Quillo::Ads

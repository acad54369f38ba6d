#pragma once
#include <string>
#include <vector>

#include "ads/combined/IAdvertisement.h"
#include "crosspromotion/CrossPromotionCallbacks.h"
#include "crosspromotion/ICrossPromotionSdk.h"
#include "framework/CoroutineManager.h"
#include "platform/Event.h"

namespace Quillo::Ads {

// What the house-ad interstitial and reward have in common: a load is tried up to three times,
// 2 seconds apart, on the routine service; after the third failure the ad gives up and a show
// still waiting hears (false, false, kind). A show asked for while nothing is loaded starts a
// load; the SDK's fallback event ends a show without an answer (the combined layer moves on).
class CrossPromotionFullscreenAds : public IAdvertisement {
public:
    static constexpr int kMaxLoadAttempts = 3;
    static constexpr double kRetryDelaySeconds = 2;

    CrossPromotionFullscreenAds(CrossPromotion::ICrossPromotionSdk& sdk,
                                Util::ICoroutineManager& coroutines);
    ~CrossPromotionFullscreenAds() override;

    AdType GetAdType() const override { return _adType; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void Initialize(AdType adType, const std::string& adUnit) override;
    void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;
    bool IsAdReady() const override;
    void LoadAd() override;
    // Not supported: an error line, nothing else.
    void Close() override;
    bool IsRunning() const override { return _isRunning; }
    bool IsShowing() const override { return _isShowing; }
    WatchedTime GetWatchedTime() const override { return _watchedTime; }

    int LoadAttempts() const { return _loadAttempts; }
    bool IsLoading() const { return _isLoading; }

protected:
    // A show asked for while one runs.
    virtual void ShowWhileRunning(const ResultCallback& resultCallback) = 0;
    // Just before a show starts.
    virtual void BeforeShow() {}
    // The callback's answer when the player closes the ad.
    virtual void AnswerClosed(const ResultCallback& resultCallback) = 0;
    // The SDK's events of this kind; a reward adds its display-finished event.
    virtual void SubscribeToKindEvents(CrossPromotion::AdKindCallbacks&) {}

    void EndShow() {
        _isRunning = false;
        _isShowing = false;
    }

    // Dropped with the ad, like the subscriptions of the base.
    std::vector<Engine::EventSubscription<>> _kindSubscriptions;

private:
    void OnLoaded();
    void OnLoadFailed();
    void RetryLoad();
    void OnDisplayClosed();
    void OnFallback();
    void ShowNow();
    Engine::Routine LoadAfterDelay();

    CrossPromotion::ICrossPromotionSdk& _sdk;
    Util::ICoroutineManager& _coroutines;
    Util::CoroutineHandle _retryRoutine = 0;
    AdType _adType = AdType::None;
    std::string _adUnitId;
    bool _isInitialized = false;
    bool _isLoading = false;
    bool _isRunning = false;
    bool _isShowing = false;
    int _loadAttempts = 0;
    WatchedTime _watchedTime{};
    ResultCallback _resultCallback;
    Engine::EventSubscription<> _loaded, _closed, _fallback;
    Engine::EventSubscription<CrossPromotion::AdErrorType, const std::string&> _loadFailed;
};

// A house-ad interstitial: a show asked for while one runs is ignored; closing it answers
// (true, true, Interstitial).
class CrossPromotionInterstitialAds : public CrossPromotionFullscreenAds {
public:
    using CrossPromotionFullscreenAds::CrossPromotionFullscreenAds;

protected:
    void ShowWhileRunning(const ResultCallback&) override {}
    void AnswerClosed(const ResultCallback& resultCallback) override;
};

// A house-ad reward: a show asked for while one runs fails at once; closing it answers
// (rewarded, not rewarded, Reward), rewarded once the ad was watched to its end.
class CrossPromotionRewardAds : public CrossPromotionFullscreenAds {
public:
    using CrossPromotionFullscreenAds::CrossPromotionFullscreenAds;

protected:
    void ShowWhileRunning(const ResultCallback& resultCallback) override;
    void BeforeShow() override { _rewarded = false; }
    void AnswerClosed(const ResultCallback& resultCallback) override;
    void SubscribeToKindEvents(CrossPromotion::AdKindCallbacks& callbacks) override;

private:
    bool _rewarded = false;
};

}  // namespace Quillo::Ads

#pragma once
#include <string>

#include "ads/combined/IAdvertisement.h"
#include "crosspromotion/ICrossPromotionSdk.h"
#include "framework/CoroutineManager.h"
#include "framework/GameEventManager.h"
#include "platform/Event.h"

namespace Quillo::Ads {

// The house-ad banner. A failed load is tried again after 2, 4 and 6 seconds; a loaded banner
// stays loaded. Showing and hiding it is told on the event bus.
class CrossPromotionBannerAds : public IAdvertisement {
public:
    static constexpr int kMaxLoadRetries = 3;
    static constexpr double kRetryStepSeconds = 2;

    CrossPromotionBannerAds(CrossPromotion::ICrossPromotionSdk& sdk,
                            Util::ICoroutineManager& coroutines,
                            GameEvent::IGameEventManager& eventManager);
    ~CrossPromotionBannerAds() override;

    AdType GetAdType() const override { return _adType; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void Initialize(AdType adType, const std::string& adUnit) override;
    // Answers (true, false, Banner) when the SDK has a banner to show.
    void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;
    bool IsAdReady() const override { return _isLoaded; }
    void LoadAd() override;
    void Close() override;
    bool IsRunning() const override { return _isShowing; }
    bool IsShowing() const override { return _isShowing; }
    WatchedTime GetWatchedTime() const override { return std::chrono::system_clock::now(); }

    int LoadRetries() const { return _retryAttempt; }

private:
    void OnLoadFailed();
    Engine::Routine LoadAfter(double seconds);

    CrossPromotion::ICrossPromotionSdk& _sdk;
    Util::ICoroutineManager& _coroutines;
    GameEvent::IGameEventManager& _eventManager;
    Util::CoroutineHandle _retryRoutine = 0;
    AdType _adType = AdType::None;
    std::string _adUnitId;
    bool _isLoading = false;
    bool _isLoaded = false;
    bool _isShowing = false;
    int _retryAttempt = 0;
    Engine::EventSubscription<> _loaded, _fallback;
    Engine::EventSubscription<CrossPromotion::AdErrorType, const std::string&> _loadFailed;
};

}  // namespace Quillo::Ads

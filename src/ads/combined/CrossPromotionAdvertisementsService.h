#pragma once
#include <map>
#include <memory>
#include <string>

#include "ads/combined/IAdvertisement.h"
#include "ads/combined/IAdvertisementsService.h"
#include "crosspromotion/ICrossPromotionSdk.h"
#include "framework/CoroutineManager.h"
#include "framework/GameEventManager.h"
#include "framework/identity/IUserInformation.h"

namespace Quillo::Ads {

// The provider of house ads, over the cross-promotion SDK: interstitials, rewards and a banner
// (no MREC). Everything it is given must outlive it.
class CrossPromotionAdvertisementsService : public IAdvertisementsService {
public:
    CrossPromotionAdvertisementsService(std::string sdkKey, bool debugMode,
                                        Util::ICoroutineManager& coroutines,
                                        GameEvent::IGameEventManager& eventManager,
                                        const UserId::IUserInformation& userInformation,
                                        CrossPromotion::ICrossPromotionSdk& sdk);

    Engine::Event<>& InitializedEvent() override { return initialized_; }
    void Initialize() override;
    bool IsAvailable() const override { return _sdk.IsInitialized(); }
    bool IsAdReady(AdType adType) const override;
    void Register(AdType adType, const std::string& adUnit) override;
    void Show(AdType adType, ResultCallback resultCallback, FallbackCallback fallbackCallback,
              const AdEventData& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType adType) override;
    bool IsAdsShowing(AdType adType) const override;
    // The SDK's banner width; its height times 1.2 on a tablet, else times the screen width in
    // inches (2.5 to 3.5); placed at (0, height - screen height / 2).
    Engine::Rect GetBannerSize() const override;
    WatchedTime GetWatchedTime(AdType adType) const override;

    // The registered ad of the kind, or nullptr.
    IAdvertisement* AdOf(AdType adType) const;

private:
    std::string _sdkKey;
    bool _debugMode;
    Util::ICoroutineManager& _coroutines;
    GameEvent::IGameEventManager& _eventManager;
    const UserId::IUserInformation& _userInformation;
    CrossPromotion::ICrossPromotionSdk& _sdk;
    std::map<AdType, std::unique_ptr<IAdvertisement>> _ads;
    Engine::Event<> initialized_;
    Engine::EventSubscription<> _sdkInitialized;
};

}  // namespace Quillo::Ads

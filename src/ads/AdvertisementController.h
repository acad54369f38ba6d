#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/MonoSingleton.h"
#include "persistence/GameConfig.h"
#include "platform/Event.h"
#include "platform/Json.h"
#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"
#include "platform/services/ads/IAdMediationService.h"

// The game's one way to show advertisements. It initialises the ad-mediation service, keeps one
// interstitial and one rewarded ad loaded (reloading after every use, retrying failed loads
// after 2, 4, ... 64 seconds of game time), shows the banner on request, counts an ad that has
// not started within CommonValue::MAX_TIMEOUT seconds of game time as failed, reports every paid
// impression to the analytics service, and tells the game how each attempt ended through the
// seven callbacks below. When to show an ad is the game flow's decision, not this class's.
//
// A handler that wants one outcome of an attempt adds itself to every callback that can end it
// (for an interstitial: InterstitialAdDisplayFailedAction, InterstitialAdEndAction and
// InterstitialAdHiddenAction) and removes itself when it first runs; the controller never
// removes the game's handlers. Callbacks, retry counters, the service and the configuration are
// process-wide and survive scene loads; everything runs on the main thread.
class AdvertisementController : public Quillo::MonoSingleton<AdvertisementController> {
public:
    // An interstitial failed to show, or did not start in time.
    static inline Engine::Event<> InterstitialAdDisplayFailedAction;
    // An interstitial impression was paid for: the ad has run.
    static inline Engine::Event<> InterstitialAdEndAction;
    static inline Engine::Event<> InterstitialAdHiddenAction;
    // A rewarded ad failed to show, or did not start in time.
    static inline Engine::Event<> RewardedAdDisplayFailedAction;
    // The player watched a rewarded ad long enough to earn its reward.
    static inline Engine::Event<> ReceiveRewardAction;
    static inline Engine::Event<> RewardedAdDisplayedAction;
    static inline Engine::Event<> RewardedAdHiddenAction;

    // The platform's ad-mediation service; the program installs the desktop one, tests a fake.
    static void SetMediationService(std::shared_ptr<Engine::IAdMediationService> service);
    static Engine::IAdMediationService* MediationService();
    // The configuration InitializeAllAds was given (key and unit ids), or nullptr before.
    static const GameConfig* Config();
    // Forgets the service, the configuration, the retry counters and every handler of the seven
    // callbacks: a fresh start within one process (tests, the automation driver).
    static void Reset();

    // Failed loads in a row, per kind; a successful load sets its kind's count back to 0. The
    // banner's is kept for completeness: a banner load is not retried.
    static int BannerAdLoadRetryAttempt() { return bannerAdLoadRetryAttempt; }
    static int InterstitialAdLoadRetryAttempt() { return interstitialAdLoadRetryAttempt; }
    static int RewardedAdLoadRetryAttempt() { return rewardedAdLoadRetryAttempt; }

    // False for an empty unit id; otherwise whether the service has an ad of the unit ready.
    static bool IsInterstitialAdLoaded();
    static bool IsRewardAdLoaded();
    // The service is initialised and both an interstitial and a rewarded ad are ready.
    static bool IsInitialized();

    // Takes the key and the three unit ids from `config`, hands the key to the service and starts
    // its initialisation; once it reports back, the interstitial, rewarded and banner units are
    // set up in that order. An empty unit id leaves its kind of ad off.
    void InitializeAllAds(const GameConfig& config);
    void InitializeInterstitialAd();
    void InitializeRewardedAd();
    // Makes the banner (bottom centre, transparent background, at least 300 pixels wide, as wide
    // as the screen); it stays hidden until ShowBannerAd.
    void InitializeBannerAd();

    // Nothing before the service is initialised.
    void ShowBannerAd();
    void HideBannerAd();

    void LoadInterstitialAd();
    void LoadRewardedAd();

    // Shows the loaded ad when the device is online, the service initialised and both kinds
    // loaded; otherwise the display-failed callback runs at once. A second request while the
    // first has not started yet (within the time-out) is ignored, without a callback.
    void ShowInterstitialAd();
    void ShowRewardAd();

    // Whether a shown ad of the kind is still waiting to start (its time-out runs).
    bool IsDisplayPending(Engine::FullscreenAdKind kind) const;

    // {"serviceInitialized", "initialized", "interstitialLoaded", "rewardLoaded",
    // "interstitialRetryAttempt", "rewardedRetryAttempt", "interstitialDisplayed",
    // "rewardedDisplayed", "interstitialPending", "rewardedPending"} for the automation driver.
    Engine::Json StateJson() const;

protected:
    // Keeps the banner as wide as the screen when the window changes size.
    void Update() override;
    void OnDestroy() override;

private:
    // What this controller tracks of one full-screen kind while it lives.
    struct FullscreenSlot {
        bool displayed = false;  // the shown ad has started
        Engine::RoutineScheduler::Id timeoutRoutine = 0;
    };
    using InfoSubscription = Engine::EventSubscription<const std::string&, const Engine::AdInfo&>;
    using ErrorSubscription =
        Engine::EventSubscription<const std::string&, const Engine::AdErrorInfo&>;
    using DisplayErrorSubscription =
        Engine::EventSubscription<const std::string&, const Engine::AdErrorInfo&,
                                  const Engine::AdInfo&>;
    using RewardSubscription =
        Engine::EventSubscription<const std::string&, const Engine::AdReward&,
                                  const Engine::AdInfo&>;
    // This controller's handlers on one kind's notifications; removed with the controller.
    struct Subscriptions {
        InfoSubscription loaded, displayed, revenuePaid, hidden;
        ErrorSubscription loadFailed;
        DisplayErrorSubscription displayFailed;
        RewardSubscription rewardReceived;
    };
    struct KindTraits;
    static const KindTraits& TraitsOf(Engine::FullscreenAdKind kind);
    static bool IsLoaded(Engine::FullscreenAdKind kind);
    static const std::string& BannerUnit();

    void OnSdkInitialized();
    void InitializeFullscreenAd(Engine::FullscreenAdKind kind);
    void Load(Engine::FullscreenAdKind kind);
    void Show(Engine::FullscreenAdKind kind);
    void OnLoadFailed(Engine::FullscreenAdKind kind);
    void OnDisplayFailed(Engine::FullscreenAdKind kind);
    void OnDisplayed(Engine::FullscreenAdKind kind);
    void OnRevenuePaid(Engine::FullscreenAdKind kind, const Engine::AdInfo& info);
    void OnHidden(Engine::FullscreenAdKind kind);
    void StopDisplayTimeout(Engine::FullscreenAdKind kind);
    Engine::Routine DisplayTimeout(Engine::FullscreenAdKind kind);
    Engine::Routine LoadAfter(Engine::FullscreenAdKind kind, double seconds);
    static void ReportImpression(const Engine::AdInfo& info);
    void DropSubscriptions();
    void FitBannerToScreen();

    FullscreenSlot& SlotOf(Engine::FullscreenAdKind kind);
    const FullscreenSlot& SlotOf(Engine::FullscreenAdKind kind) const;

    static inline int bannerAdLoadRetryAttempt = 0;
    static inline int interstitialAdLoadRetryAttempt = 0;
    static inline int rewardedAdLoadRetryAttempt = 0;

    std::array<FullscreenSlot, 2> slots_;
    Engine::EventSubscription<> sdkInitialized_;
    std::array<Subscriptions, 2> fullscreenSubscriptions_;
    InfoSubscription bannerRevenuePaid_;
    std::optional<int> bannerScreenWidth_;  // the screen width the banner was made for
};

/*
 * Runs interstitial and rewarded ads through one shared set of methods, with a table per kind for
 * what differs, and the banner through a shorter path of its own. InitializeAllAds comes first: it
 * stores the configuration, and once the service reports back, each full-screen kind subscribes to
 * its events and requests a load. Show then starts an ad together with DisplayTimeout, and that
 * routine or the event handlers decide which callback runs and when Load is called again. The
 * service and configuration are process-wide, but slots and subscriptions belong to the instance,
 * so a replaced service needs InitializeAllAds again.
 */
#include "ads/AdvertisementController.h"

#include <algorithm>
#include <utility>

#include "ads/AdImpressionReport.h"
#include "ads/AdLoadRetry.h"
#include "persistence/CommonValue.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Screen.h"

using Engine::FullscreenAdKind;

namespace {

// Shares ownership of the service and holds its own copy of the configuration, so neither depends
// on the lifetime of the controller or of the object passed to InitializeAllAds.
struct ProcessState {
    std::shared_ptr<Engine::IAdMediationService> service;
    std::optional<GameConfig> config;
};

ProcessState& State() {
    static ProcessState state;
    return state;
}

// BannerUnit returns a reference even when there is no configuration, so the empty string must
// outlive the call. Its callers take an empty unit to mean that there is no banner.
const std::string& NoUnit() {
    static const std::string empty;
    return empty;
}

// The game clock sums frame deltas, which drifts below the exact time by a few ulps; without
// this slack a 3-second time-out could fire one frame late.
constexpr double kElapsedTolerance = 1e-6;
// A lower bound only: a screen 240 wide gives a banner of 300, a screen 1080 wide gives one of
// 1080.
constexpr float kMinBannerWidth = 300;

}  // namespace

// How the two full-screen kinds differ: their unit, counter, callbacks and log lines.
struct AdvertisementController::KindTraits {
    // A pointer to the getter, not the id itself: the table is built once, while the configuration
    // can be replaced, so the unit is looked up at each use.
    const std::string& (GameConfig::*unit)() const;
    int* retryAttempt;
    Engine::Event<>* displayFailedAction;
    Engine::Event<>* displayedAction;  // none for interstitials
    Engine::Event<>* endAction;        // none for rewarded ads
    Engine::Event<>* hiddenAction;
    const char* initializeLine;
    const char* showFailedLine;  // none for rewarded ads
    const char* timerStartLine;  // none for rewarded ads
    const char* timedOutLine;
    // Only OnDisplayFailed reads this; the time-out path reloads before its callback for both
    // kinds.
    bool failureCallbackBeforeReload;
};

// The tables are filled by position, so their entries must follow the field order of KindTraits.
// They point at static members and live as long as the process, which lets event handlers and
// coroutines keep references to them. Every kind other than Interstitial gets the rewarded table.
const AdvertisementController::KindTraits& AdvertisementController::TraitsOf(
    FullscreenAdKind kind) {
    static const KindTraits interstitial{&GameConfig::InterstitialADUnitID,
                                         &interstitialAdLoadRetryAttempt,
                                         &InterstitialAdDisplayFailedAction,
                                         nullptr,
                                         &InterstitialAdEndAction,
                                         &InterstitialAdHiddenAction,
                                         "System: Try Initialize Interstitial Ad with ",
                                         "System: Interstitial ad display failed",
                                         "System: Timer Start",
                                         "System: Interstitial ad display timed out",
                                         true};
    static const KindTraits rewarded{&GameConfig::RewardADUnitID,
                                     &rewardedAdLoadRetryAttempt,
                                     &RewardedAdDisplayFailedAction,
                                     &RewardedAdDisplayedAction,
                                     nullptr,
                                     &RewardedAdHiddenAction,
                                     "System: Try Initialize Rewarded Ad with ",
                                     nullptr,
                                     nullptr,
                                     "Rewarded ad display timed out",
                                     false};
    return kind == FullscreenAdKind::Interstitial ? interstitial : rewarded;
}

void AdvertisementController::SetMediationService(
    std::shared_ptr<Engine::IAdMediationService> service) {
    // The live controller's subscriptions refer to the old service's events, so they go before the
    // assignment below can release that service. Nothing subscribes to the new one until
    // InitializeAllAds runs again.
    if (IsLive())
        Instance()->DropSubscriptions();
    State().service = std::move(service);
}

Engine::IAdMediationService* AdvertisementController::MediationService() {
    return State().service.get();
}

// The pointer leads into the process-wide copy: Reset invalidates it, and a later InitializeAllAds
// changes what it points to. Callers here fetch it afresh instead of keeping it.
const GameConfig* AdvertisementController::Config() {
    return State().config ? &*State().config : nullptr;
}

void AdvertisementController::Reset() {
    SetMediationService(nullptr);
    State().config.reset();
    bannerAdLoadRetryAttempt = 0;
    interstitialAdLoadRetryAttempt = 0;
    rewardedAdLoadRetryAttempt = 0;
    for (Engine::Event<>* action :
         {&InterstitialAdDisplayFailedAction, &InterstitialAdEndAction, &InterstitialAdHiddenAction,
          &RewardedAdDisplayFailedAction, &ReceiveRewardAction, &RewardedAdDisplayedAction,
          &RewardedAdHiddenAction}) {
        action->RemoveAll();
    }
}

bool AdvertisementController::IsLoaded(FullscreenAdKind kind) {
    const GameConfig* config = Config();
    Engine::IAdMediationService* service = MediationService();
    if (!config || !service)
        return false;
    // The getter is called through the table's member pointer. The empty check comes first, so the
    // service is never asked about a kind that has no unit.
    const std::string& unit = (config->*TraitsOf(kind).unit)();
    return !unit.empty() && service->IsAdReady(kind, unit);
}

bool AdvertisementController::IsInterstitialAdLoaded() {
    return IsLoaded(FullscreenAdKind::Interstitial);
}

bool AdvertisementController::IsRewardAdLoaded() {
    return IsLoaded(FullscreenAdKind::Rewarded);
}

// Show asks this as well as IsLoaded for its own kind, so a missing rewarded ad also makes an
// interstitial request fail, and the other way round.
bool AdvertisementController::IsInitialized() {
    const Engine::IAdMediationService* service = MediationService();
    return service && service->IsInitialized() && IsInterstitialAdLoaded() && IsRewardAdLoaded();
}

const std::string& AdvertisementController::BannerUnit() {
    const GameConfig* config = Config();
    return config ? config->BannerADUnitID() : NoUnit();
}

void AdvertisementController::InitializeAllAds(const GameConfig& config) {
    // Stored before the service is looked up, so Config returns it even when no service is
    // installed and the call ends early.
    State().config = config;
    Engine::IAdMediationService* service = MediationService();
    if (!service) {
        Engine::Debug::LogError("System: No ad-mediation service is installed; ads stay off.");
        return;
    }
    // Subscribed before InitializeSdk, because a service that reports during that call would
    // otherwise go unheard.
    sdkInitialized_ = {service->SdkInitialized(), [this] { OnSdkInitialized(); }};
    service->SetSdkKey(config.MediationSdkKey());
    service->InitializeSdk();
}

void AdvertisementController::OnSdkInitialized() {
    InitializeInterstitialAd();
    InitializeRewardedAd();
    InitializeBannerAd();
}

void AdvertisementController::InitializeInterstitialAd() {
    InitializeFullscreenAd(FullscreenAdKind::Interstitial);
}

void AdvertisementController::InitializeRewardedAd() {
    InitializeFullscreenAd(FullscreenAdKind::Rewarded);
}

// Without a configuration, a service or a unit id this returns before subscribing, so the kind
// gets no handlers and no load. The handlers ignore the unit id they receive; the kind they were
// made for decides what they act on.
void AdvertisementController::InitializeFullscreenAd(FullscreenAdKind kind) {
    const KindTraits& traits = TraitsOf(kind);
    const GameConfig* config = Config();
    Engine::IAdMediationService* service = MediationService();
    if (!config || !service)
        return;
    const std::string& unit = (config->*traits.unit)();
    if (unit.empty())
        return;
    Engine::Debug::Log(traits.initializeLine + unit);

    Engine::AdUnitEvents& events = service->Events(kind);
    Subscriptions& subscriptions = fullscreenSubscriptions_[static_cast<std::size_t>(kind)];
    subscriptions.loaded = {events.Loaded, [&traits](const std::string&, const Engine::AdInfo&) {
                                *traits.retryAttempt = 0;
                            }};
    subscriptions.loadFailed = {
        events.LoadFailed,
        [this, kind](const std::string&, const Engine::AdErrorInfo&) { OnLoadFailed(kind); }};
    subscriptions.displayFailed = {events.DisplayFailed,
                                   [this, kind](const std::string&, const Engine::AdErrorInfo&,
                                                const Engine::AdInfo&) { OnDisplayFailed(kind); }};
    subscriptions.displayed = {
        events.Displayed,
        [this, kind](const std::string&, const Engine::AdInfo&) { OnDisplayed(kind); }};
    subscriptions.revenuePaid = {events.RevenuePaid,
                                 [this, kind](const std::string&, const Engine::AdInfo& info) {
                                     OnRevenuePaid(kind, info);
                                 }};
    subscriptions.hidden = {
        events.Hidden, [this, kind](const std::string&, const Engine::AdInfo&) { OnHidden(kind); }};
    // Interstitials have no reward callback, so only the rewarded kind listens for this event.
    if (kind == FullscreenAdKind::Rewarded) {
        subscriptions.rewardReceived = {
            events.RewardReceived, [](const std::string&, const Engine::AdReward&,
                                      const Engine::AdInfo&) { ReceiveRewardAction.Invoke(); }};
    }
    // Last, so that the handlers are already in place when the first load succeeds or fails.
    Load(kind);
}

void AdvertisementController::InitializeBannerAd() {
    const std::string& unit = BannerUnit();
    Engine::IAdMediationService* service = MediationService();
    if (unit.empty() || !service)
        return;
    Engine::Debug::Log("System: Try Initialize Banner Ad with " + unit);
    service->CreateBanner(unit, Engine::BannerPosition::BottomCenter);
    service->SetBannerBackgroundColor(unit, Engine::Color{0, 0, 0, 0});
    // Also records the screen width, and from then on Update watches for changes.
    FitBannerToScreen();
    // A banner that loads or fails needs nothing from us; only its paid impressions count.
    bannerRevenuePaid_ = {
        service->BannerEvents().RevenuePaid,
        [](const std::string&, const Engine::AdInfo& info) { ReportImpression(info); }};
}

void AdvertisementController::FitBannerToScreen() {
    Engine::IAdMediationService* service = MediationService();
    if (!service)
        return;
    // The raw screen width is kept, not the widened one. On a screen 240 wide the banner gets 300
    // but 240 is stored; storing 300 would make Update see a difference and refit on every frame.
    bannerScreenWidth_ = Engine::Screen::Width();
    service->SetBannerWidth(BannerUnit(),
                            std::max(static_cast<float>(*bannerScreenWidth_), kMinBannerWidth));
}

void AdvertisementController::Update() {
    // The width is empty until a banner has been made and again after DropSubscriptions, so
    // without a banner this does nothing.
    if (bannerScreenWidth_ && *bannerScreenWidth_ != Engine::Screen::Width())
        FitBannerToScreen();
}

void AdvertisementController::ShowBannerAd() {
    Engine::IAdMediationService* service = MediationService();
    // Asks the service's own IsInitialized, not the controller's, so the banner does not have to
    // wait for the full-screen ads to load.
    if (service && service->IsInitialized() && !BannerUnit().empty())
        service->ShowBanner(BannerUnit());
}

void AdvertisementController::HideBannerAd() {
    Engine::IAdMediationService* service = MediationService();
    if (service && service->IsInitialized() && !BannerUnit().empty())
        service->HideBanner(BannerUnit());
}

void AdvertisementController::LoadInterstitialAd() {
    Load(FullscreenAdKind::Interstitial);
}

void AdvertisementController::LoadRewardedAd() {
    Load(FullscreenAdKind::Rewarded);
}

// Every full-screen load goes through here: the first one, retries, reloads and the public
// requests. The checks are repeated each time because a delayed retry may run after the service or
// configuration has been removed.
void AdvertisementController::Load(FullscreenAdKind kind) {
    const GameConfig* config = Config();
    Engine::IAdMediationService* service = MediationService();
    if (!config || !service)
        return;
    const std::string& unit = (config->*TraitsOf(kind).unit)();
    if (!unit.empty())
        service->LoadAd(kind, unit);
}

void AdvertisementController::ShowInterstitialAd() {
    Show(FullscreenAdKind::Interstitial);
}

void AdvertisementController::ShowRewardAd() {
    Show(FullscreenAdKind::Rewarded);
}

void AdvertisementController::Show(FullscreenAdKind kind) {
    // A show while one is pending is ignored before anything else: the network may have used
    // the ad up for the first show, which is no failure of this one.
    if (IsDisplayPending(kind))
        return;
    const KindTraits& traits = TraitsOf(kind);
    const bool online =
        Engine::Network::InternetReachability() != Engine::NetworkReachability::NotReachable;
    // A refused request calls back before Show returns, and starts neither a load nor a time-out.
    if (!online || !IsInitialized() || !IsLoaded(kind)) {
        if (traits.showFailedLine)
            Engine::Debug::Log(traits.showFailedLine);
        traits.displayFailedAction->Invoke();
        return;
    }
    FullscreenSlot& slot = SlotOf(kind);
    // Cleared before ShowAd, so that a start reported during that call is kept and DisplayTimeout
    // finds it at its first check.
    slot.displayed = false;
    MediationService()->ShowAd(kind, (Config()->*traits.unit)());
    slot.timeoutRoutine = StartCoroutine(DisplayTimeout(kind));
}

// A stored id does not prove that its routine still runs, so the scheduler is asked too; 0 means
// that no time-out is recorded.
bool AdvertisementController::IsDisplayPending(FullscreenAdKind kind) const {
    const Engine::RoutineScheduler::Id id = SlotOf(kind).timeoutRoutine;
    return id != 0 && GetWorld().Routines().IsRunning(id);
}

// Looks at the slot's flag once per frame and ends either when OnDisplayed has set it or when the
// limit is reached.
Engine::Routine AdvertisementController::DisplayTimeout(FullscreenAdKind kind) {
    const KindTraits& traits = TraitsOf(kind);
    if (traits.timerStartLine)
        Engine::Debug::Log(traits.timerStartLine);
    // Game time: while the game clock stands still, so does the time-out.
    const Engine::Clock& clock = GetWorld().GetClock();
    const double requestedAt = clock.Time();
    while (!SlotOf(kind).displayed) {
        // With a limit of 3, an elapsed sum of 2.9999999 already counts, since adding 0.000001
        // gives 3.0000009.
        if (clock.Time() - requestedAt + kElapsedTolerance >= CommonValue::MAX_TIMEOUT) {
            // Cleared first: a handler may ask for the next ad at once.
            SlotOf(kind).timeoutRoutine = 0;
            Engine::Debug::Log(traits.timedOutLine);
            // The reload is requested before the callback. As the id is already cleared, a display
            // failure reported from here on does not make StopDisplayTimeout stop this routine
            // while it is running.
            Load(kind);
            traits.displayFailedAction->Invoke();
            co_return;
        }
        co_await Engine::NextFrame();
    }
    SlotOf(kind).timeoutRoutine = 0;
}

// Can be called when no time-out is recorded; it then only leaves the id at 0.
void AdvertisementController::StopDisplayTimeout(FullscreenAdKind kind) {
    FullscreenSlot& slot = SlotOf(kind);
    if (slot.timeoutRoutine != 0)
        StopCoroutine(slot.timeoutRoutine);
    slot.timeoutRoutine = 0;
}

void AdvertisementController::OnLoadFailed(FullscreenAdKind kind) {
    int& attempt = *TraitsOf(kind).retryAttempt;
    // Counted before the delay is computed: the first failure gives 1 and waits 2 seconds, the
    // third gives 3 and waits 8, and a ninth is clamped to 6 and waits 64.
    ++attempt;
    StartCoroutine(LoadAfter(kind, LoadRetryDelaySeconds(attempt)));
}

Engine::Routine AdvertisementController::LoadAfter(FullscreenAdKind kind, double seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Load looks up the service and configuration only now, so the retry uses whichever are
    // installed after the wait.
    Load(kind);
}

// The service has ended the attempt itself, so the time-out must not report the same failure
// a second time, nor hold back the next show request.
void AdvertisementController::OnDisplayFailed(FullscreenAdKind kind) {
    const KindTraits& traits = TraitsOf(kind);
    StopDisplayTimeout(kind);
    // An interstitial tells the game first and then reloads; a rewarded ad requests the reload
    // first.
    if (traits.failureCallbackBeforeReload)
        traits.displayFailedAction->Invoke();
    Load(kind);
    if (!traits.failureCallbackBeforeReload)
        traits.displayFailedAction->Invoke();
}

void AdvertisementController::OnDisplayed(FullscreenAdKind kind) {
    // Only sets the flag. DisplayTimeout notices it at its next check, and until then
    // IsDisplayPending still returns true.
    SlotOf(kind).displayed = true;
    if (Engine::Event<>* action = TraitsOf(kind).displayedAction)
        action->Invoke();
}

void AdvertisementController::OnRevenuePaid(FullscreenAdKind kind, const Engine::AdInfo& info) {
    ReportImpression(info);
    // For interstitials this is where InterstitialAdEndAction runs, ahead of the reload; a
    // rewarded ad has no end action and is only reported and reloaded.
    if (Engine::Event<>* action = TraitsOf(kind).endAction)
        action->Invoke();
    Load(kind);
}

void AdvertisementController::OnHidden(FullscreenAdKind kind) {
    SlotOf(kind).displayed = false;
    // The next ad is requested before the game hears of the closing, so a handler runs with the
    // load already under way.
    Load(kind);
    TraitsOf(kind).hiddenAction->Invoke();
}

void AdvertisementController::ReportImpression(const Engine::AdInfo& info) {
    // The platform name comes from the service, so without one nothing is reported.
    if (const Engine::IAdMediationService* service = MediationService())
        AdImpressionReport::Log(service->MediationPlatformName(), info);
}

Engine::Json AdvertisementController::StateJson() const {
    const Engine::IAdMediationService* service = MediationService();
    Engine::Json json = Engine::Json::object();
    // This can be true while "initialized" below is false, since that one also needs both
    // full-screen ads ready.
    json["serviceInitialized"] = service && service->IsInitialized();
    json["initialized"] = IsInitialized();
    json["interstitialLoaded"] = IsInterstitialAdLoaded();
    json["rewardLoaded"] = IsRewardAdLoaded();
    json["interstitialRetryAttempt"] = interstitialAdLoadRetryAttempt;
    json["rewardedRetryAttempt"] = rewardedAdLoadRetryAttempt;
    json["interstitialDisplayed"] = SlotOf(FullscreenAdKind::Interstitial).displayed;
    json["rewardedDisplayed"] = SlotOf(FullscreenAdKind::Rewarded).displayed;
    json["interstitialPending"] = IsDisplayPending(FullscreenAdKind::Interstitial);
    json["rewardedPending"] = IsDisplayPending(FullscreenAdKind::Rewarded);
    return json;
}

// Used both when the service is swapped and when the controller is destroyed. Clearing the banner
// width also stops Update from resizing a banner through a service that never made it.
void AdvertisementController::DropSubscriptions() {
    sdkInitialized_.Reset();
    for (Subscriptions& subscriptions : fullscreenSubscriptions_)
        subscriptions = {};
    bannerRevenuePaid_.Reset();
    bannerScreenWidth_.reset();
}

void AdvertisementController::OnDestroy() {
    // Several handlers capture this controller, so they are removed before the base class finishes
    // the teardown.
    DropSubscriptions();
    MonoSingleton::OnDestroy();
}

// The kind's numeric value is the index, so it must be 0 or 1. A third kind would need larger slot
// and subscription arrays and its own table in TraitsOf.
AdvertisementController::FullscreenSlot& AdvertisementController::SlotOf(FullscreenAdKind kind) {
    return slots_[static_cast<std::size_t>(kind)];
}

const AdvertisementController::FullscreenSlot& AdvertisementController::SlotOf(
    FullscreenAdKind kind) const {
    return slots_[static_cast<std::size_t>(kind)];
}

/*
 * Plays an ad network inside the game: loads are answered after a set delay, filled or refused by
 * the settings, and ads are drawn as objects in the world. A full-screen unit goes from idle
 * through loading to ready, and back to idle when shown; shown_ holds the one full-screen ad in
 * progress and banner_ the one banner. Requests return at once, and their outcomes arrive as
 * events from routines started through Start. InitializeSdk must have completed before a load can
 * succeed.
 */
#include "platform/services/ads/DesktopAdMediationService.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/ads/BannerAdView.h"
#include "platform/services/ads/HouseAdCountdown.h"
#include "platform/services/ads/HouseAdView.h"

namespace Engine {
namespace {

const AdErrorInfo kNotInitialized{-1, "the ad network is not initialised"};
const AdErrorInfo kNoFill{204, "no fill"};
const AdErrorInfo kNotReady{-24, "no ad is loaded for this unit"};
const AdErrorInfo kAnotherAdShowing{-23, "another ad is already showing"};
const AdErrorInfo kDisplayFailed{-4205, "the ad failed to display"};

Json BannerJson(const std::string& unit, bool loaded, bool visible) {
    Json json = Json::object();
    json["unit"] = unit;
    json["loaded"] = loaded;
    json["visible"] = visible;
    return json;
}

}  // namespace

DesktopAdMediationService::DesktopAdMediationService(AdNetworkSettings settings)
    : settings_(settings) {}

// The views are objects of the world and would stay on screen without the service, so they are
// destroyed here.
DesktopAdMediationService::~DesktopAdMediationService() {
    if (shown_)
        DestroyView(shown_->view);
    if (banner_)
        DestroyView(banner_->view);
}

bool DesktopAdMediationService::Start(Routine routine) {
    // Routines run in the world, so without one the request is dropped. The false result lets a
    // caller undo state it set in advance, as LoadAd does.
    if (!World::HasCurrent()) {
        Debug::LogError("The ad network needs a running world; the request is dropped.");
        return false;
    }
    World::Current().Routines().Start(std::move(routine), token_, this);
    return true;
}

AdInfo DesktopAdMediationService::InfoFor(FullscreenAdKind kind, const std::string& unit) const {
    const bool interstitial = kind == FullscreenAdKind::Interstitial;
    return {kNetworkName, unit, interstitial ? "INTER" : "REWARDED",
            interstitial ? kInterstitialRevenue : kRewardedRevenue};
}

AdInfo DesktopAdMediationService::BannerInfo(const std::string& unit) const {
    return {kNetworkName, unit, "BANNER", kBannerRevenue};
}

bool DesktopAdMediationService::Fills(FullscreenAdKind kind) const {
    return kind == FullscreenAdKind::Interstitial ? settings_.interstitialFill
                                                  : settings_.rewardedFill;
}

bool DesktopAdMediationService::ApplySettings(const Json& patch, std::string* error) {
    return settings_.Apply(patch, error);
}

void DesktopAdMediationService::InitializeSdk() {
    // A call during a pending initialisation is ignored; one made after it has finished runs again
    // and announces again.
    if (initializing_)
        return;
    initializing_ = true;
    Start(CompleteInitialization());
}

Routine DesktopAdMediationService::CompleteInitialization() {
    // Waiting a frame lets InitializeSdk return first, so a handler added right after the call
    // still hears the event. The flags are set before the event, so a handler already finds the
    // service initialised.
    co_await NextFrame();
    initializing_ = false;
    initialized_ = true;
    SdkInitialized().Invoke();
}

void DesktopAdMediationService::LoadAd(FullscreenAdKind kind, const std::string& adUnitId) {
    UnitState& state = units_[{kind, adUnitId}];
    if (state != UnitState::Idle)
        return;  // a unit holds one ad, loading or ready
    state = UnitState::Loading;
    // A load that never started gets no answer, and a unit left in Loading would refuse every
    // later request.
    if (!Start(AnswerLoad(kind, adUnitId)))
        state = UnitState::Idle;
}

// The unit is taken by value because the routine outlives the call, and with it the caller's
// string.
Routine DesktopAdMediationService::AnswerLoad(FullscreenAdKind kind, std::string unit) {
    // Fill and initialisation are checked after the wait, so a setting changed while the ad loads
    // still decides the answer.
    co_await WaitSecondsRealtime(settings_.loadDelay);
    UnitState& state = units_[{kind, unit}];
    if (!initialized_ || !Fills(kind)) {
        // The state is settled before the event, so a handler may call LoadAd for the same unit at
        // once.
        state = UnitState::Idle;
        Events(kind).LoadFailed.Invoke(unit, initialized_ ? kNoFill : kNotInitialized);
        co_return;
    }
    state = UnitState::Ready;
    Events(kind).Loaded.Invoke(unit, InfoFor(kind, unit));
}

bool DesktopAdMediationService::IsAdReady(FullscreenAdKind kind,
                                          const std::string& adUnitId) const {
    // Looks up with find, so asking about an unknown unit adds no entry to units_.
    const auto it = units_.find({kind, adUnitId});
    return it != units_.end() && it->second == UnitState::Ready;
}

void DesktopAdMediationService::ShowAd(FullscreenAdKind kind, const std::string& adUnitId) {
    // The order of the checks decides what becomes of the loaded ad: refusals up to the check of
    // shown_ leave it ready for another try, while those after it have used it up.
    if (!IsAdReady(kind, adUnitId)) {
        Start(FailDisplay(kind, adUnitId, initialized_ ? kNotReady : kNotInitialized));
        return;
    }
    if (shown_) {
        Start(FailDisplay(kind, adUnitId, kAnotherAdShowing));
        return;
    }
    units_[{kind, adUnitId}] = UnitState::Idle;  // the show uses the loaded ad up
    if (settings_.displayFails) {
        Start(FailDisplay(kind, adUnitId, kDisplayFailed));
        return;
    }
    // No event follows in this mode, neither a display nor a failure, and shown_ stays empty.
    if (settings_.neverDisplays) {
        Debug::Log("The house ad network is set never to display; the " +
                   std::string(ToString(kind)) + " ad does not start.");
        return;
    }
    // Set before the view exists, so a second ShowAd in the same frame is already refused. The
    // fresh number ties the routine to this show.
    shown_ = ShownAd{kind, adUnitId, ++lastShow_, settings_.duration, 0, false, {}};
    Start(RunShownAd(lastShow_));
}

Routine DesktopAdMediationService::FailDisplay(FullscreenAdKind kind, std::string unit,
                                               AdErrorInfo error) {
    co_await NextFrame();
    Events(kind).DisplayFailed.Invoke(unit, error, InfoFor(kind, unit));
}

bool DesktopAdMediationService::IsShowing(int show) const {
    // The number tells one show from the next: if show 1 is closed and show 2 begins, the routine
    // of show 1 finds 2 here and ends. A view destroyed by other means ends it as well.
    return shown_ && shown_->show == show && shown_->view.Get();
}

Routine DesktopAdMediationService::RunShownAd(int show) {
    co_await NextFrame();
    if (!shown_ || shown_->show != show)
        co_return;
    // Copied out, because an event handler may close the ad and reset shown_ while this routine
    // still needs both.
    const FullscreenAdKind kind = shown_->kind;
    const std::string unit = shown_->unit;
    World& world = World::Current();
    HouseAdView* view = HouseAdView::Create(world, kind);
    shown_->view = view->GetObject();
    // The view may call back after the service is gone, so the handler tests the token before it
    // touches `this`.
    view->CloseRequested().Add([this, alive = std::weak_ptr<const int>(token_)] {
        if (!alive.expired())
            CloseShownAd();
    });
    const Clock& clock = world.GetClock();
    const HouseAdCountdown countdown = HouseAdCountdown::Start(clock, shown_->duration, *view);
    Events(kind).Displayed.Invoke(unit, InfoFor(kind, unit));

    for (;;) {
        // Tested first on every turn, because a Displayed handler or a click during the last frame
        // may have closed the ad, leaving neither shown_ nor `view` fit to use. An ad closed
        // before its time is up ends here, without revenue or reward.
        if (!IsShowing(show))
            co_return;
        shown_->watched = countdown.Watched(clock);
        if (countdown.ShowTimeLeft(clock, *view))
            break;
        co_await NextFrame();
    }
    shown_->completed = true;
    Events(kind).RevenuePaid.Invoke(unit, InfoFor(kind, unit));
    if (kind == FullscreenAdKind::Rewarded) {
        // A RevenuePaid handler may have closed the ad, so the view is checked again before use.
        // The reward event does not depend on this: once the time is served, it is sent either
        // way.
        if (IsShowing(show))
            view->ShowRewardEarned();
        Events(kind).RewardReceived.Invoke(unit, AdReward{"revive", 1}, InfoFor(kind, unit));
    }
}

bool DesktopAdMediationService::CloseShownAd() {
    // Between ShowAd and the next frame there is no view yet, and the ad cannot be closed.
    if (!shown_ || !shown_->view.Get())
        return false;
    const FullscreenAdKind kind = shown_->kind;
    const std::string unit = shown_->unit;
    DestroyView(shown_->view);
    // Emptied before Hidden is announced a frame later, so another ad may be shown as soon as this
    // call returns.
    shown_.reset();
    Start(AnnounceHidden(kind, unit));
    return true;
}

Routine DesktopAdMediationService::AnnounceHidden(FullscreenAdKind kind, std::string unit) {
    co_await NextFrame();
    Events(kind).Hidden.Invoke(unit, InfoFor(kind, unit));
}

HouseAdView* DesktopAdMediationService::ShownAdView() const {
    if (!shown_)
        return nullptr;
    Object* view = shown_->view.Get();
    return view ? view->GetComponent<HouseAdView>() : nullptr;
}

void DesktopAdMediationService::DestroyView(UI::ObjectRef& view) {
    // The reference gives null when the object is already gone, for instance with its world, so
    // nothing is destroyed twice.
    if (Object* object = view.Get())
        object->GetWorld().Destroy(object);
    view = {};
}

void DesktopAdMediationService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (banner_)
        DestroyView(banner_->view);
    // There is one banner at a time, whatever its unit. The new one starts from the defaults, so
    // background, width and visibility have to be set again.
    banner_ = Banner{};
    banner_->unit = adUnitId;
    banner_->position = position;
    Start(LoadBanner(adUnitId));
}

Routine DesktopAdMediationService::LoadBanner(std::string unit) {
    co_await WaitSecondsRealtime(settings_.loadDelay);
    // If another unit's banner took the place during the delay, this load ends without an event.
    if (!banner_ || banner_->unit != unit)
        co_return;
    if (!initialized_) {
        BannerEvents().LoadFailed.Invoke(unit, kNotInitialized);
        co_return;
    }
    banner_->loaded = true;
    UpdateBannerView();
    BannerEvents().Loaded.Invoke(unit, BannerInfo(unit));
}

DesktopAdMediationService::Banner* DesktopAdMediationService::BannerOf(
    const std::string& adUnitId) {
    // The pointer leads into banner_ and holds only until the banner is replaced. Calls for
    // another unit are logged and otherwise have no effect.
    if (banner_ && banner_->unit == adUnitId)
        return &*banner_;
    Debug::LogWarning("The ad network has no banner for the unit \"" + adUnitId + "\".");
    return nullptr;
}

void DesktopAdMediationService::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (Banner* banner = BannerOf(adUnitId)) {
        banner->background = color;
        RedrawBanner();
    }
}

void DesktopAdMediationService::SetBannerWidth(const std::string& adUnitId, float width) {
    if (Banner* banner = BannerOf(adUnitId)) {
        banner->width = width;
        RedrawBanner();
    }
}

void DesktopAdMediationService::ShowBanner(const std::string& adUnitId) {
    if (Banner* banner = BannerOf(adUnitId)) {
        banner->visible = true;
        UpdateBannerView();
    }
}

void DesktopAdMediationService::HideBanner(const std::string& adUnitId) {
    if (Banner* banner = BannerOf(adUnitId)) {
        banner->visible = false;
        UpdateBannerView();
    }
}

void DesktopAdMediationService::RedrawBanner() {
    // A banner not on screen needs no redraw, as it takes the new colour and width when it is
    // built. One on screen is rebuilt, because its view gets both at creation; this bypasses
    // UpdateBannerView, so it does not count as another impression.
    if (!banner_->view.Get())
        return;
    DestroyView(banner_->view);
    banner_->view = MakeBannerView();
}

UI::ObjectRef DesktopAdMediationService::MakeBannerView() const {
    return BannerAdView::Create(World::Current(), banner_->position, banner_->background,
                                banner_->width)
        ->GetObject();
}

// Each time the banner comes on screen counts as one paid impression.
void DesktopAdMediationService::UpdateBannerView() {
    // Showing and loading may come in either order: ShowBanner before the load only sets the flag,
    // and LoadBanner then draws the strip through this same method. Calling ShowBanner twice
    // changes nothing and pays once.
    const bool wanted = banner_->visible && banner_->loaded;
    const bool drawn = banner_->view.Get() != nullptr;
    if (wanted == drawn)
        return;
    if (!wanted) {
        DestroyView(banner_->view);
        return;
    }
    banner_->view = MakeBannerView();
    Start(PayBannerImpression(banner_->unit));
}

Routine DesktopAdMediationService::PayBannerImpression(std::string unit) {
    // The payment is not withdrawn if the banner is hidden within this frame.
    co_await NextFrame();
    BannerEvents().RevenuePaid.Invoke(unit, BannerInfo(unit));
}

Json DesktopAdMediationService::StateJson() const {
    Json json = Json::object();
    json["initialized"] = initialized_;
    json["sdkKeySet"] = !sdkKey_.empty();  // the key itself is never shown
    json["settings"] = settings_.ToJson();
    Json units = Json::array();
    for (const auto& [key, state] : units_) {
        Json unit = Json::object();
        unit["format"] = ToString(key.first);
        unit["unit"] = key.second;
        unit["state"] = state == UnitState::Ready     ? "ready"
                        : state == UnitState::Loading ? "loading"
                                                      : "idle";
        units.push_back(std::move(unit));
    }
    json["units"] = std::move(units);
    json["showing"] = nullptr;
    if (shown_) {
        Json showing = Json::object();
        showing["format"] = ToString(shown_->kind);
        showing["unit"] = shown_->unit;
        // False in the frame between ShowAd and the creation of the view, although an ad is
        // already listed as showing.
        showing["displayed"] = shown_->view.Get() != nullptr;
        showing["watched"] = shown_->watched;
        showing["duration"] = shown_->duration;
        showing["completed"] = shown_->completed;
        json["showing"] = std::move(showing);
    }
    json["banner"] =
        banner_ ? BannerJson(banner_->unit, banner_->loaded, banner_->view.Get() != nullptr)
                : Json(nullptr);
    return json;
}

}  // namespace Engine

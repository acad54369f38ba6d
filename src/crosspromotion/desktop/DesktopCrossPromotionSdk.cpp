/*
 * Keeps one state per ad kind, Idle, Loading, Loaded or Showing, and moves it on as server
 * replies, shows and closes come in. Load goes straight to CreativeLoader when a session is open
 * and otherwise queues the kind until OnSessionOpened or OnSessionFailed empties the queue. Show
 * builds a view from the stored creative, and a close either returns the banner to Loaded or drops
 * a full-screen ad and loads the next. Replies, view callbacks and routines are tied to token_,
 * which expires with this object. Initialize must come first, as it supplies the key.
 */
#include "crosspromotion/desktop/DesktopCrossPromotionSdk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crosspromotion/BannerHeightScale.h"
#include "crosspromotion/CrossPromotionCallbacks.h"
#include "crosspromotion/CrossPromotionNetworks.h"
#include "crosspromotion/ServerNetwork.h"
#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/services/ads/BannerAdView.h"
#include "platform/services/ads/HouseAdView.h"

namespace Quillo::CrossPromotion {
namespace {

constexpr Engine::Color kBannerBackground{0.05f, 0.07f, 0.15f, 1};

std::string KindName(AdType type) {
    return std::string(ToLowerName(type));
}

bool IsFullscreen(AdType type) {
    return type == AdType::Interstitial || type == AdType::Reward;
}

Engine::HouseAdContent ContentOf(const LoadedCreative& creative) {
    Engine::HouseAdContent content;
    // An ad without a destination name keeps the headline HouseAdContent starts with.
    if (!creative.ad.DestinationName.empty())
        content.headline = creative.ad.DestinationName;
    content.body.clear();  // the picture says it
    content.pictureSprite = creative.sprite;
    return content;
}

// A callback that does nothing once its owner is gone.
template <class... Args, class F>
std::function<void(Args...)> WhileAlive(const std::shared_ptr<const int>& token, F f) {
    // The callback holds only a weak pointer, so it does not keep the token alive. A reply that
    // comes after the SDK is destroyed finds it expired and never touches the captured this.
    return [alive = std::weak_ptr<const int>(token), f = std::move(f)](Args... args) {
        if (!alive.expired())
            f(std::forward<Args>(args)...);
    };
}

}  // namespace

// The key and user id of server_ stay empty until Initialize fills them in.
DesktopCrossPromotionSdk::DesktopCrossPromotionSdk(Settings settings)
    : settings_(std::move(settings)) {
    server_.baseUrl = settings_.baseUrl;
    server_.timeOutSeconds = settings_.timeOutSeconds;
    server_.resourceFolder = settings_.resourceFolder;
}

// The views belong to the world, not to this object, so they would stay on screen if they were not
// destroyed here.
DesktopCrossPromotionSdk::~DesktopCrossPromotionSdk() {
    for (auto& [type, kind] : kinds_)
        DestroyView(kind.view);
}

// The key and user id are stored before OpenSession, which sends them. A later call changes what
// the next requests carry, but opens no second session once one is open or being opened.
void DesktopCrossPromotionSdk::Initialize(const std::string& adKey, bool debugMode,
                                          const UserId::IUserInformation& userInformation) {
    server_.key = adKey;
    server_.userId = userInformation.UserId();
    keyGiven_ = true;
    ServerNetwork::SetDebugLog(debugMode);
    OpenSession();
}

// Reached from Initialize and from each Load that has to wait, so the two flags keep it to one
// request at a time. After a failure both are false, and the next such Load tries again.
void DesktopCrossPromotionSdk::OpenSession() {
    if (sessionOpening_ || initialized_)
        return;
    sessionOpening_ = true;
    CrossPromotionNetworks::SendSessionProtocol(
        server_.baseUrl, server_.key, server_.userId, server_.timeOutSeconds,
        WhileAlive<const AdPlacementRatio&>(
            token_, [this](const AdPlacementRatio& ratio) { OnSessionOpened(ratio); }),
        WhileAlive<AdErrorType, const std::string&>(
            token_, [this](AdErrorType error, const std::string& message) {
                OnSessionFailed(error, message);
            }));
}

void DesktopCrossPromotionSdk::OnSessionOpened(const AdPlacementRatio& ratio) {
    sessionOpening_ = false;
    // Set before the event is raised, so that a handler calling Load goes straight to the server
    // instead of joining the queue.
    initialized_ = true;
    ratio_ = ratio;
    Engine::Debug::Log("House ads: a session is open (placement ratios banner " +
                       Engine::FloatText(ratio.BannerRatio) + ", interstitial " +
                       Engine::FloatText(ratio.InterstitialRatio) + ", reward " +
                       Engine::FloatText(ratio.RewardRatio) + ").");
    CrossPromotionCallbacks::OnInitializedEvent.Invoke();
    // The queue is swapped for an empty one before the loop, so nothing that runs inside the loop
    // can change the list being walked.
    for (AdType type : std::exchange(waitingForSession_, {}))
        StartLoad(type);
}

void DesktopCrossPromotionSdk::OnSessionFailed(AdErrorType error, const std::string& message) {
    sessionOpening_ = false;
    Engine::Debug::LogWarning("House ads: no session with the ad server: " + message);
    CrossPromotionCallbacks::OnInitializeFailedEvent.Invoke(error, message);
    // OnLoadFailed raises an event whose handler may call Load again. That pushes onto the emptied
    // queue and opens a new session, which works because sessionOpening_ is already false and this
    // loop walks its own list.
    for (AdType type : std::exchange(waitingForSession_, {}))
        OnLoadFailed(type, error, message);
}

void DesktopCrossPromotionSdk::Load(AdType type) {
    if (type == AdType::None)
        return;
    Kind& kind = KindOf(type);
    // A loaded kind is not fetched again; the caller still gets its loaded event, one frame later.
    if (IsLoaded(type)) {
        Later([type] { CrossPromotionCallbacks::Of(type).OnLoadedEvent.Invoke(); });
        return;
    }
    if (kind.state != State::Idle)
        return;  // under way, or a full-screen ad on show: the next loads when it closes
    if (!keyGiven_) {
        Later([type] {
            CrossPromotionCallbacks::Of(type).OnLoadFailedEvent.Invoke(
                AdErrorType::NoAdData, "The house-ad SDK is not initialised.");
        });
        return;
    }
    // Set before either path, so a second Load of the kind returns above and the kind is queued
    // only once.
    kind.state = State::Loading;
    if (initialized_) {
        StartLoad(type);
        return;
    }
    waitingForSession_.push_back(type);
    OpenSession();
}

void DesktopCrossPromotionSdk::StartLoad(AdType type) {
    CreativeLoader::Load(
        server_, type,
        WhileAlive<const LoadedCreative&>(
            token_, [this, type](const LoadedCreative& creative) { OnLoaded(type, creative); }),
        WhileAlive<AdErrorType, const std::string&>(
            token_, [this, type](AdErrorType error, const std::string& message) {
                OnLoadFailed(type, error, message);
            }));
}

void DesktopCrossPromotionSdk::OnLoaded(AdType type, const LoadedCreative& creative) {
    Kind& kind = KindOf(type);
    kind.creative = creative;
    // The creative and state are in place before the event, so a handler may call Show at once.
    kind.state = State::Loaded;
    CrossPromotionCallbacks::Of(type).OnLoadedEvent.Invoke();
}

void DesktopCrossPromotionSdk::OnLoadFailed(AdType type, AdErrorType error,
                                            const std::string& message) {
    Kind& kind = KindOf(type);
    // Back to Idle before the event is raised, or a handler that retries with Load would be turned
    // away as already loading.
    kind.state = State::Idle;
    kind.creative.reset();
    Engine::Debug::LogWarning("House ads: the " + KindName(type) + " ad did not load (" +
                              std::string(ToString(error)) + "): " + message);
    CrossPromotionCallbacks::Of(type).OnLoadFailedEvent.Invoke(error, message);
}

bool DesktopCrossPromotionSdk::IsLoaded(AdType type) const {
    // Looks the kind up with find, as KindOf would add an entry and cannot be used in a const
    // method.
    const auto kind = kinds_.find(type);
    if (kind == kinds_.end())
        return false;
    // A banner on show still counts as loaded because showing does not use it up. A full-screen ad
    // on show does not count.
    return kind->second.state == State::Loaded ||
           (type == AdType::Banner && kind->second.state == State::Showing);
}

const AdInfo* DesktopCrossPromotionSdk::AdOf(AdType type) const {
    const auto kind = kinds_.find(type);
    return kind != kinds_.end() && kind->second.creative ? &kind->second.creative->ad : nullptr;
}

// Compares the shows served so far with ratio x the shows asked for, this one included. With a
// ratio of 0.3, show 1 is served (0 < 0.3), shows 2 and 3 are refused (1 >= 0.6 and 1 >= 0.9), and
// show 4 is served (1 < 1.2).
bool DesktopCrossPromotionSdk::PlacementAllows(AdType type) {
    const double ratio = type == AdType::Banner         ? ratio_.BannerRatio
                         : type == AdType::Interstitial ? ratio_.InterstitialRatio
                                                        : ratio_.RewardRatio;
    Kind& kind = KindOf(type);
    ++kind.showsAsked;
    if (kind.showsServed >= ratio * kind.showsAsked)
        return false;
    ++kind.showsServed;
    return true;
}

bool DesktopCrossPromotionSdk::IsFullscreenOnShow() const {
    return std::any_of(kinds_.begin(), kinds_.end(), [](const auto& entry) {
        return IsFullscreen(entry.first) && entry.second.state == State::Showing;
    });
}

void DesktopCrossPromotionSdk::Show(AdType type) {
    if (type == AdType::None)
        return;
    Kind& kind = KindOf(type);
    if (type == AdType::Banner && kind.state == State::Showing)
        return;  // on screen already
    // The view is created in the current world, so there must be one. Only full-screen ads exclude
    // each other; a banner may be shown while one is up.
    const bool servable = kind.state == State::Loaded && Engine::World::HasCurrent() &&
                          !(IsFullscreen(type) && IsFullscreenOnShow());
    // PlacementAllows counts the show it is asked about, so it is asked last: a show that could
    // not be served anyway leaves the ratio's counts alone.
    if (!servable || !PlacementAllows(type)) {
        Later([type] { CrossPromotionCallbacks::Of(type).OnFallbackEvent.Invoke(); });
        return;
    }
    if (type == AdType::Banner)
        ShowBanner();
    else
        ShowFullscreen(type);
    SendEvent("impression", type, {});
}

void DesktopCrossPromotionSdk::ShowFullscreen(AdType type) {
    Kind& kind = KindOf(type);
    Engine::World& world = Engine::World::Current();
    Engine::HouseAdView* view =
        Engine::HouseAdView::Create(world,
                                    type == AdType::Reward ? Engine::FullscreenAdKind::Rewarded
                                                           : Engine::FullscreenAdKind::Interstitial,
                                    ContentOf(*kind.creative));
    // The view's close request and the public Close both end in CloseFullscreen, so the ad is used
    // up and reported the same way.
    view->CloseRequested().Add(WhileAlive<>(token_, [this, type] { CloseFullscreen(type); }));
    kind.countdown =
        Engine::HouseAdCountdown::Start(world.GetClock(), kind.creative->ad.SkippableTime, *view);
    kind.state = State::Showing;
    kind.view = view->GetObject();
    kind.completed = false;
    // The routine gets its own copy of the view reference, by which it later tells whether this ad
    // is still the one on show.
    world.Routines().Start(RunCountdown(type, kind.view), token_, this);
}

Engine::Routine DesktopCrossPromotionSdk::RunCountdown(AdType type, Engine::UI::ObjectRef view) {
    const Engine::Clock& clock = Engine::World::Current().GetClock();
    for (;;) {
        co_await Engine::NextFrame();
        Engine::Object* object = view.Get();
        Kind& kind = KindOf(type);
        // Checked anew after each frame, since the ad may have been closed meanwhile. The
        // comparison also ends an old countdown when a newer ad of the same kind has taken its
        // place.
        if (!object || kind.view != view)
            co_return;  // closed before its end
        auto* shown = object->GetComponent<Engine::HouseAdView>();
        if (!kind.countdown.ShowTimeLeft(clock, *shown))
            continue;
        // Set when the count ends, for interstitials too, and reported by the "close" event. The
        // earned reward and its event belong to the reward kind alone.
        kind.completed = true;
        if (type == AdType::Reward) {
            shown->ShowRewardEarned();
            CrossPromotionCallbacks::Reward().OnDisplayFinishedEvent.Invoke();
        }
        co_return;
    }
}

void DesktopCrossPromotionSdk::ShowBanner() {
    Kind& kind = KindOf(AdType::Banner);
    kind.state = State::Showing;
    kind.view =
        Engine::BannerAdView::Create(Engine::World::Current(), Engine::BannerPosition::BottomCenter,
                                     kBannerBackground, static_cast<float>(Engine::Screen::Width()),
                                     ContentOf(*kind.creative))
            ->GetObject();
}

void DesktopCrossPromotionSdk::Close(AdType type) {
    const auto kind = kinds_.find(type);
    if (kind == kinds_.end() || kind->second.state != State::Showing)
        return;
    if (type == AdType::Banner) {
        DestroyView(kind->second.view);
        // The creative is kept, so the next Show needs no download, though it counts as a new show
        // for the placement ratio.
        kind->second.state = State::Loaded;
        return;
    }
    CloseFullscreen(type);
}

void DesktopCrossPromotionSdk::CloseFullscreen(AdType type) {
    Kind& kind = KindOf(type);
    // A second close request for the same ad stops here, so it sends one "close" event and starts
    // one load.
    if (kind.state != State::Showing)
        return;
    // The watched time is read while the view still exists, then written with one decimal, so 7.26
    // seconds is sent as "7.3".
    const double watched = kind.countdown.Watched(Engine::World::Current().GetClock());
    DestroyView(kind.view);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", watched);
    SendEvent("close", type,
              {{"watched_seconds", seconds}, {"completed", kind.completed ? "true" : "false"}});
    // The ad is used up; the next one of its kind is fetched at once.
    kind.state = State::Idle;
    // Dropped only after SendEvent, which takes the ad's id from the creative. The state must be
    // Idle before Load below, or Load would return without fetching.
    kind.creative.reset();
    Later([type] { CrossPromotionCallbacks::Of(type).OnDisplayClosedEvent.Invoke(); });
    Load(type);
}

void DesktopCrossPromotionSdk::SendEvent(const std::string& logType, AdType type,
                                         std::map<std::string, std::string> parameters) {
    // Without a creative there is no ad id to report, so nothing is sent.
    const AdInfo* ad = AdOf(type);
    if (!ad)
        return;
    parameters["placement_type"] = KindName(type);
    CrossPromotionNetworks::SendAnalyticsProtocol(server_.baseUrl, logType, server_.key, ad->Id,
                                                  server_.userId, parameters,
                                                  server_.timeOutSeconds);
}

Engine::HouseAdView* DesktopCrossPromotionSdk::ShownAdView() const {
    // Show refuses a second full-screen ad while one is showing, so the first live full-screen
    // view found is the one on show.
    for (const auto& [type, kind] : kinds_) {
        Engine::Object* view = kind.view.Get();
        if (IsFullscreen(type) && view)
            return view->GetComponent<Engine::HouseAdView>();
    }
    return nullptr;
}

bool DesktopCrossPromotionSdk::IsBannerOnScreen() const {
    const auto kind = kinds_.find(AdType::Banner);
    // Asks for the strip's object itself, not for the kind's state.
    return kind != kinds_.end() && kind->second.view.Get();
}

float DesktopCrossPromotionSdk::BannerWidth() const {
    return static_cast<float>(Engine::Screen::Width());
}

float DesktopCrossPromotionSdk::BannerHeight() const {
    // At 96 pixels per inch a screen 1920 pixels wide counts as 20 inches. The strip's height in
    // pixels is divided by the device scale, so multiplying by that scale again gives the height
    // as drawn.
    const float inches = static_cast<float>(Engine::Screen::Width()) / settings_.screenDpi;
    return Engine::BannerAdView::kHeight * Engine::UI::Screen::Viewport().scaleFactor /
           BannerHeightScale(IsTablet(), inches);
}

bool DesktopCrossPromotionSdk::IsTablet() const {
    const float width = static_cast<float>(Engine::Screen::Width()) / settings_.screenDpi;
    const float height = static_cast<float>(Engine::Screen::Height()) / settings_.screenDpi;
    const float longer = std::max(width, height), shorter = std::min(width, height);
    // At 96 pixels per inch, 1024 x 768 is about 13.3 inches across with sides 1.33 : 1, a tablet;
    // 1920 x 1080 is 1.78 : 1 and is not. Testing the shorter side first keeps the division from
    // meeting zero.
    return std::hypot(width, height) >= 7 && shorter > 0 && longer / shorter < 1.6f;
}

void DesktopCrossPromotionSdk::Later(std::function<void()> raise) {
    if (!Engine::World::HasCurrent()) {
        Engine::Debug::LogError("House ads need a running world; an event is dropped.");
        return;
    }
    Engine::World::Current().Routines().Start(RaiseOnNextFrame(std::move(raise)), token_, this);
}

// The callback is taken by value so that it lives in the coroutine's frame across the wait; a
// reference would dangle once Later returns.
Engine::Routine DesktopCrossPromotionSdk::RaiseOnNextFrame(std::function<void()> raise) {
    co_await Engine::NextFrame();
    raise();
}

void DesktopCrossPromotionSdk::DestroyView(Engine::UI::ObjectRef& view) {
    // Destroyed through the object's own world, which need not be the current one. An object
    // already gone is skipped, and the reference is cleared either way.
    if (Engine::Object* object = view.Get())
        object->GetWorld().Destroy(object);
    view = {};
}

}  // namespace Quillo::CrossPromotion

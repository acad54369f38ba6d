#pragma once
#include <string>

#include "crosspromotion/CrossPromotionTypes.h"
#include "platform/Event.h"

namespace Quillo::CrossPromotion {

// What the house-ad SDK tells about one kind of ad.
struct AdKindCallbacks {
    Engine::Event<> OnLoadedEvent;
    Engine::Event<AdErrorType, const std::string&> OnLoadFailedEvent;
    // A rewarded ad was watched to its end (rewards only).
    Engine::Event<> OnDisplayFinishedEvent;
    Engine::Event<> OnDisplayClosedEvent;
    // The SDK cannot show this kind now: whoever asked should try another provider.
    Engine::Event<> OnFallbackEvent;
};

// The SDK's notifications, process-wide like the SDK itself. Raised on the main thread.
class CrossPromotionCallbacks {
public:
    static inline Engine::Event<> OnInitializedEvent;
    static inline Engine::Event<AdErrorType, const std::string&> OnInitializeFailedEvent;

    static AdKindCallbacks& Banner() { return banner_; }
    static AdKindCallbacks& Interstitial() { return interstitial_; }
    static AdKindCallbacks& Reward() { return reward_; }
    // The callbacks of a kind; None has none and gets an empty set nobody raises.
    static AdKindCallbacks& Of(AdType type);

    // Drops every handler: a fresh start within one process (tests).
    static void Reset();

private:
    static inline AdKindCallbacks banner_;
    static inline AdKindCallbacks interstitial_;
    static inline AdKindCallbacks reward_;
    static inline AdKindCallbacks none_;
};

}  // namespace Quillo::CrossPromotion

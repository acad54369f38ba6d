/*
 * Maps an ad kind to its process-wide callback set and empties the sets all at once. Of returns a
 * reference to static state, so a handler added through it stays until it is removed or Reset
 * runs.
 */
#include "crosspromotion/CrossPromotionCallbacks.h"

namespace Quillo::CrossPromotion {
namespace {

void Clear(AdKindCallbacks& callbacks) {
    callbacks.OnLoadedEvent.RemoveAll();
    callbacks.OnLoadFailedEvent.RemoveAll();
    callbacks.OnDisplayFinishedEvent.RemoveAll();
    callbacks.OnDisplayClosedEvent.RemoveAll();
    callbacks.OnFallbackEvent.RemoveAll();
}

}  // namespace

AdKindCallbacks& CrossPromotionCallbacks::Of(AdType type) {
    switch (type) {
        case AdType::Banner:
            return banner_;
        case AdType::Interstitial:
            return interstitial_;
        case AdType::Reward:
            return reward_;
        case AdType::None:
            break;
    }
    // None ends here, so its caller gets a valid reference and needs no null check.
    return none_;
}

void CrossPromotionCallbacks::Reset() {
    OnInitializedEvent.RemoveAll();
    OnInitializeFailedEvent.RemoveAll();
    for (AdKindCallbacks* callbacks : {&banner_, &interstitial_, &reward_, &none_})
        Clear(*callbacks);
}

}  // namespace Quillo::CrossPromotion

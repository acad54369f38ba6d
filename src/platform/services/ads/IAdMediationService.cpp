/*
 * Gives each full-screen ad kind its lower-case word; a value outside the enum gives "unknown".
 */
#include "platform/services/ads/IAdMediationService.h"

namespace Engine {

const char* ToString(FullscreenAdKind kind) {
    switch (kind) {
        case FullscreenAdKind::Interstitial:
            return "interstitial";
        case FullscreenAdKind::Rewarded:
            return "rewarded";
    }
    return "unknown";
}

}  // namespace Engine

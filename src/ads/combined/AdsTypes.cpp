/*
 * Maps the combining layer's ad kinds to the house-ad SDK's; None and MREC both become None, which
 * CombinedAdvertisement tests for before subscribing to a kind's callbacks.
 */
#include "ads/combined/AdsTypes.h"

namespace Quillo::Ads {

CrossPromotion::AdType ToCrossPromotionAdType(AdType adType) {
    switch (adType) {
        case AdType::Interstitial:
            return CrossPromotion::AdType::Interstitial;
        case AdType::Reward:
            return CrossPromotion::AdType::Reward;
        case AdType::Banner:
            return CrossPromotion::AdType::Banner;
        case AdType::None:
        case AdType::MREC:
            break;
    }
    return CrossPromotion::AdType::None;
}

}  // namespace Quillo::Ads

/*
 * Picks a banner's scale: a 2.8 inch wide phone gets 2.8, a 5 inch one 3.5.
 */
#include "crosspromotion/BannerHeightScale.h"

#include <algorithm>

namespace Quillo::CrossPromotion {

float BannerHeightScale(bool isTablet, float screenWidthInches) {
    return isTablet ? 1.2f : std::clamp(screenWidthInches, 2.5f, 3.5f);
}

}  // namespace Quillo::CrossPromotion

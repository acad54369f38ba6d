#pragma once

namespace Quillo::CrossPromotion {

// What the SDK's banner height is multiplied by on a device: 1.2 on a tablet, otherwise the
// screen's width in inches kept within 2.5 .. 3.5, so a banner is as tall to the eye on a small
// phone as on a large one.
float BannerHeightScale(bool isTablet, float screenWidthInches);

}  // namespace Quillo::CrossPromotion

/*
 * Decides by screen shape whether a banner may show: 1080 by 1920 gives 1.78, above the default
 * 1.5.
 */
#include "ads/combined/BannerConditionByResolution.h"

#include "platform/Screen.h"

namespace Quillo::Ads {

bool BannerConditionByResolution::CanShowBanner() const {
    const int width = Engine::Screen::Width();
    // The width is tested first, so a zero width answers false instead of dividing.
    return width > 0 && static_cast<float>(Engine::Screen::Height()) / width > _aspectRatio;
}

}  // namespace Quillo::Ads

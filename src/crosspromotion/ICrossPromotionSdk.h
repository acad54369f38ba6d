#pragma once
#include <string>

#include "crosspromotion/CrossPromotionTypes.h"
#include "framework/identity/IUserInformation.h"

namespace Quillo::CrossPromotion {

// The house-ad SDK as the ad layer uses it. Outcomes arrive through CrossPromotionCallbacks, on
// a later frame, never inside the call that caused them.
class ICrossPromotionSdk {
public:
    virtual ~ICrossPromotionSdk() = default;

    virtual void Initialize(const std::string& adKey, bool debugMode,
                            const UserId::IUserInformation& userInformation) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(AdType type) = 0;
    virtual bool IsLoaded(AdType type) const = 0;
    // Shows the loaded ad of the kind; with none loaded, or when the SDK leaves this show to
    // another provider, the kind's fallback event follows.
    virtual void Show(AdType type) = 0;
    // Whether the kind's ad is on screen: right after Show, whether the SDK took the show.
    virtual bool IsShowing(AdType type) const = 0;
    virtual void Close(AdType type) = 0;

    // The banner's size in the SDK's units, and the device facts its placement needs.
    virtual float BannerWidth() const = 0;
    virtual float BannerHeight() const = 0;
    virtual bool IsTablet() const = 0;
    virtual float ScreenDpi() const = 0;
};

}  // namespace Quillo::CrossPromotion

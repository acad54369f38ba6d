#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "crosspromotion/CrossPromotionTypes.h"

namespace Quillo::Ads {

// The provider-combining layer's own numbering of ad kinds.
enum class AdType { None = 0, Interstitial = 1, Reward = 2, Banner = 3, MREC = 4 };

// How a show ended: (success, canceled, the kind).
using ResultCallback = std::function<void(bool success, bool canceled, AdType adType)>;
// A provider that cannot show asks the next one through this.
using FallbackCallback = std::function<void()>;
// Whatever the caller wants to travel with a show (placement names and the like).
using AdEventData = std::map<std::string, std::string>;
using WatchedTime = std::chrono::system_clock::time_point;

// Interstitial, Reward and Banner to the house-ad SDK's numbers; anything else to None.
CrossPromotion::AdType ToCrossPromotionAdType(AdType adType);

}  // namespace Quillo::Ads

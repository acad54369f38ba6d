#pragma once
#include <map>
#include <stdexcept>
#include <string>

#include "crosspromotion/CrossPromotionTypes.h"
#include "platform/Json.h"

namespace Quillo::CrossPromotion {

// How often the game should place each kind of house ad, from the session reply.
struct AdPlacementRatio {
    double BannerRatio = 0;
    double InterstitialRatio = 0;
    double RewardRatio = 0;
};

// One house ad of an ad-request reply.
struct AdInfo {
    std::string Id;
    std::string DestinationName;
    std::string LandingType;
    std::string LadingDestination;
    std::string ImpressionPostbackUrl;
    AdType PlacementType = AdType::None;
    double SkippableTime = 0;
    bool StartAsMute = false;
    AdResourceType ResourceType = AdResourceType::None;
    std::string ResourceUrl;
};

using AdInfoTable = std::map<AdType, AdInfo>;

// A reply that is JSON but not of the expected shape.
class ReplyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// {"data": {"banner_placement_ratio", "interstitial_placement_ratio", "reward_placement_ratio"}};
// a reply without "data" gives all zero. Throws ReplyFormatError for text that is not JSON or a
// field of the wrong type.
AdPlacementRatio ParseSessionReply(const std::string& text);
// {"data": {"banner": ad, "interstitial": ad, "reward": ad}}: every ad that has a resource URL or
// a landing destination, under its placement type. Throws ReplyFormatError like the above.
AdInfoTable ParseRequestReply(const std::string& text);

// The records as the server writes them, for printing.
Engine::Json ToJson(const AdPlacementRatio& ratio);
Engine::Json ToJson(const AdInfo& info);

}  // namespace Quillo::CrossPromotion

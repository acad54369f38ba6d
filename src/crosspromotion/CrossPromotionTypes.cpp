/*
 * Converts the ad enums to text, and two of them back. AdTypeFromName compares against
 * ToLowerName, so a renamed ad kind changes in both directions at once. The resource type names
 * are written out in both of their functions and must be changed together.
 */
#include "crosspromotion/CrossPromotionTypes.h"

#include <array>

namespace Quillo::CrossPromotion {

std::string_view ToLowerName(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Reward:
            return "reward";
        case AdType::None:
            break;
    }
    return "";
}

// The match is exact: "reward" gives Reward, "Reward" gives nothing. None is not tried, so empty
// text gives std::nullopt and the caller picks the fallback.
std::optional<AdType> AdTypeFromName(std::string_view name) {
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Reward}) {
        if (name == ToLowerName(type))
            return type;
    }
    return std::nullopt;
}

AdResourceType AdResourceTypeFromName(std::string_view name) {
    if (name == "image")
        return AdResourceType::Image;
    if (name == "video")
        return AdResourceType::Video;
    return AdResourceType::None;
}

std::string_view ToLowerName(AdResourceType type) {
    switch (type) {
        case AdResourceType::Image:
            return "image";
        case AdResourceType::Video:
            return "video";
        case AdResourceType::None:
            break;
    }
    return "";
}

// The enum value is the index, without a bounds check: 0 gives "NetworkError", 7 gives
// "TimeOutVideoPrepare". A new error needs its name at the matching place and a larger array size.
std::string_view ToString(AdErrorType error) {
    static constexpr std::array<std::string_view, 8> kNames{
        "NetworkError", "NetworkResultEmpty", "NetworkResultException", "NoAdData",
        "NoAdResource", "NotSupportResource", "ResourceNotPrepared",    "TimeOutVideoPrepare",
    };
    return kNames[static_cast<std::size_t>(error)];
}

}  // namespace Quillo::CrossPromotion

#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Quillo::CrossPromotion {

// The house-ad server's own numbering; the combined ad layer maps its types onto these.
enum class AdType { None = 0, Banner = 1, Interstitial = 2, Reward = 3 };
enum class AdResourceType { None = 0, Image = 1, Video = 2 };
enum class AdErrorType {
    NetworkError = 0,
    NetworkResultEmpty = 1,
    NetworkResultException = 2,
    NoAdData = 3,
    NoAdResource = 4,
    NotSupportResource = 5,
    ResourceNotPrepared = 6,
    TimeOutVideoPrepare = 7,
};

// "banner", "interstitial", "reward"; empty for None.
std::string_view ToLowerName(AdType type);
// The type of a lower-case name; none for anything else.
std::optional<AdType> AdTypeFromName(std::string_view name);
// "image" or "video" give their type, anything else None.
AdResourceType AdResourceTypeFromName(std::string_view name);
std::string_view ToLowerName(AdResourceType type);
// "NetworkError", "NetworkResultEmpty", ...
std::string_view ToString(AdErrorType error);

}  // namespace Quillo::CrossPromotion

/*
 * Turns reply text into records, and records back into JSON. Both parsers take the same path:
 * ParseObject checks the text, DataOf picks the "data" object, and Read fills the fields. A wrong
 * shape on that path is thrown as ReplyFormatError, so the caller gets a whole record or none.
 */
#include "crosspromotion/CrossPromotionReplies.h"

namespace Quillo::CrossPromotion {
namespace {

// The keys looked up in "data". Their order decides which ad stays when two name the same
// placement.
constexpr const char* kAdKinds[] = {"banner", "interstitial", "reward"};

Engine::Json ParseObject(const std::string& text) {
    std::string error;
    std::optional<Engine::Json> json = Engine::ParseJson(text, &error);
    if (!json)
        throw ReplyFormatError(error);
    if (!json->is_object())
        throw ReplyFormatError("the reply is not a JSON object");
    return std::move(*json);
}

// The reply's "data" object; an empty one when the reply has none.
Engine::Json DataOf(const Engine::Json& reply) {
    const auto it = reply.find("data");
    // A null "data" counts as absent, and the record then keeps its defaults.
    if (it == reply.end() || it->is_null())
        return Engine::Json::object();
    if (!it->is_object())
        throw ReplyFormatError("\"data\" is not an object");
    // Returned as a copy, since the parsers pass a temporary reply that is gone once their
    // statement ends.
    return *it;
}

// Turns a false from ReadField into an exception that names the field, so ReadAdInfo can read its
// ten fields in a row without checks.
template <class T>
void Read(const Engine::Json& object, const char* key, T& out) {
    if (!Engine::ReadField(object, key, out))
        throw ReplyFormatError(std::string("\"") + key + "\" has the wrong type");
}

AdInfo ReadAdInfo(const Engine::Json& object) {
    AdInfo info;
    std::string placement, resourceType;
    int muted = 0;
    Read(object, "ad_id", info.Id);
    Read(object, "destination_app_name", info.DestinationName);
    Read(object, "landing_type", info.LandingType);
    Read(object, "landing_destination", info.LadingDestination);
    Read(object, "impression_postback", info.ImpressionPostbackUrl);
    Read(object, "placement_type", placement);
    Read(object, "skippable_after", info.SkippableTime);
    Read(object, "start_as_muted", muted);
    Read(object, "resource_type", resourceType);
    Read(object, "resource_url", info.ResourceUrl);
    // An unknown or empty placement becomes None rather than an error.
    info.PlacementType = AdTypeFromName(placement).value_or(AdType::None);
    // Just 1 means muted; 0 or 2 gives false.
    info.StartAsMute = muted == 1;
    info.ResourceType = AdResourceTypeFromName(resourceType);
    return info;
}

}  // namespace

AdPlacementRatio ParseSessionReply(const std::string& text) {
    const Engine::Json data = DataOf(ParseObject(text));
    AdPlacementRatio ratio;
    Read(data, "banner_placement_ratio", ratio.BannerRatio);
    Read(data, "interstitial_placement_ratio", ratio.InterstitialRatio);
    Read(data, "reward_placement_ratio", ratio.RewardRatio);
    return ratio;
}

AdInfoTable ParseRequestReply(const std::string& text) {
    const Engine::Json data = DataOf(ParseObject(text));
    AdInfoTable table;
    for (const char* kind : kAdKinds) {
        const auto it = data.find(kind);
        if (it == data.end() || it->is_null())
            continue;
        if (!it->is_object())
            throw ReplyFormatError(std::string("\"") + kind + "\" is not an ad object");
        AdInfo info = ReadAdInfo(*it);
        if (info.ResourceUrl.empty() && info.LadingDestination.empty())
            continue;  // the server's way of saying it has no ad of this kind
        const AdType placement = info.PlacementType;
        // The key is the ad's own placement_type, not kind: if the "banner" and "reward" objects
        // both say "reward", the one read later, from "reward", replaces the first.
        table[placement] = std::move(info);
    }
    return table;
}

Engine::Json ToJson(const AdPlacementRatio& ratio) {
    return {{"banner_placement_ratio", ratio.BannerRatio},
            {"interstitial_placement_ratio", ratio.InterstitialRatio},
            {"reward_placement_ratio", ratio.RewardRatio}};
}

// Uses the field names, the 0 or 1 and the lower-case names that ReadAdInfo expects. A None
// placement or resource type is written as empty text, which reads back as None.
Engine::Json ToJson(const AdInfo& info) {
    return {{"ad_id", info.Id},
            {"destination_app_name", info.DestinationName},
            {"landing_type", info.LandingType},
            {"landing_destination", info.LadingDestination},
            {"impression_postback", info.ImpressionPostbackUrl},
            {"placement_type", ToLowerName(info.PlacementType)},
            {"skippable_after", info.SkippableTime},
            {"start_as_muted", info.StartAsMute ? 1 : 0},
            {"resource_type", ToLowerName(info.ResourceType)},
            {"resource_url", info.ResourceUrl}};
}

}  // namespace Quillo::CrossPromotion

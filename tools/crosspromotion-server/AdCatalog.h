#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace CrossPromotionServer {

// The ads the reference server hands out, read from a small JSON file:
//   {"placement_ratio": {"banner": 0.5, "interstitial": 1, "reward": 1},
//    "ads": {"interstitial": {"ad_id": "...", "destination_app_name": "...", "landing_type": "...",
//            "landing_destination": "...", "impression_postback": "", "skippable_after": 5,
//            "start_as_muted": 1, "resource_type": "image", "resource_file": "inter.png"}, ...}}
// "ads" has at most one ad per kind ("banner", "interstitial", "reward"). A resource file is a
// plain file name in the catalog's folder; the server serves it under /resources/.
struct AdCatalog {
    nlohmann::ordered_json placementRatio = nlohmann::ordered_json::object();
    std::map<std::string, nlohmann::ordered_json> ads;       // kind -> ad object, without its URL
    std::map<std::string, std::filesystem::path> resources;  // file name -> path

    // "banner", "interstitial" or "reward".
    static bool IsKind(const std::string& name);

    // None, with the reason in `error`, for a file that is missing or not of this shape.
    static std::optional<AdCatalog> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<AdCatalog> Parse(const std::string& text,
                                          const std::filesystem::path& folder, std::string* error);
};

}  // namespace CrossPromotionServer

/*
 * Builds an ad catalog from JSON text and checks that the resource files it names exist. Load
 * reads the file and passes its text and parent folder to Parse, which takes the ratios first and
 * then gives each ad to ReadAd. The first problem ends the work: Fail puts the reason into the
 * caller's `error` and no catalog is returned, so a half-filled one never gets out.
 */
#include "AdCatalog.h"

#include <fstream>
#include <sstream>

namespace CrossPromotionServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kKinds[] = {"banner", "interstitial", "reward"};

// A name that stays in the catalog's folder: no separators, no "..", nothing hidden.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Returns false in every case, so a bool function can report and give up in one statement. A null
// `error` drops the text.
bool Fail(std::string* error, std::string what) {
    if (error)
        *error = std::move(what);
    return false;
}

bool ReadAd(const std::string& kind, const Json& ad, const std::filesystem::path& folder,
            AdCatalog& catalog, std::string* error) {
    if (!ad.is_object())
        return Fail(error, "the ad \"" + kind + "\" is not an object");
    Json stored = ad;
    // Replaces a "placement_type" given in the file, so the ad carries the kind it is filed under.
    stored["placement_type"] = kind;
    const auto file = ad.find("resource_file");
    if (file != ad.end()) {
        if (!file->is_string() || !IsPlainFileName(file->get<std::string>()))
            return Fail(error, "the ad \"" + kind + "\" has no plain \"resource_file\" name");
        const std::string name = file->get<std::string>();
        // Tested while loading, so a misspelt name stops the catalog here rather than showing up
        // when a client asks for the file.
        if (!std::filesystem::is_regular_file(folder / name))
            return Fail(error, "the resource " + (folder / name).string() + " does not exist");
        catalog.resources[name] = folder / name;
    }
    catalog.ads[kind] = std::move(stored);
    return true;
}

}  // namespace

bool AdCatalog::IsKind(const std::string& name) {
    for (const char* kind : kKinds) {
        if (name == kind)
            return true;
    }
    return false;
}

std::optional<AdCatalog> AdCatalog::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, "cannot read " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file gives an empty text, which Parse refuses as not being a JSON object.
    text << in.rdbuf();
    return Parse(text.str(), file.parent_path(), error);
}

std::optional<AdCatalog> AdCatalog::Parse(const std::string& text,
                                          const std::filesystem::path& folder, std::string* error) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Fail(error, "the catalog is not a JSON object");
        return std::nullopt;
    }
    AdCatalog catalog;
    if (json.contains("placement_ratio")) {
        const Json& ratio = json["placement_ratio"];
        if (!ratio.is_object()) {
            Fail(error, "\"placement_ratio\" is not an object");
            return std::nullopt;
        }
        for (const char* kind : kKinds) {
            // The type is tested first because value() below throws when the entry is there but is
            // not a number.
            if (ratio.contains(kind) && !ratio[kind].is_number()) {
                Fail(error, std::string("the placement ratio of \"") + kind + "\" is no number");
                return std::nullopt;
            }
            // A kind left out counts as 0: {"banner": 0.5} gives "banner_placement_ratio" 0.5 and
            // 0.0 for the other two. Without any "placement_ratio" the object stays empty instead.
            catalog.placementRatio[std::string(kind) + "_placement_ratio"] = ratio.value(kind, 0.0);
        }
    }
    // A missing "ads" counts as an empty object and gives a catalog without ads.
    const Json ads = json.value("ads", Json::object());
    if (!ads.is_object()) {
        Fail(error, "\"ads\" is not an object");
        return std::nullopt;
    }
    for (const auto& [kind, ad] : ads.items()) {
        if (!AdCatalog::IsKind(kind)) {
            Fail(error, "\"" + kind + "\" is not a kind of ad (banner, interstitial, reward)");
            return std::nullopt;
        }
        if (!ReadAd(kind, ad, folder, catalog, error))
            return std::nullopt;
    }
    return catalog;
}

}  // namespace CrossPromotionServer

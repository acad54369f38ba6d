#pragma once
#include <optional>
#include <string>

namespace Quillo::CrossPromotion {

// The SDK keys of one server setting, one per store.
struct CrossPromotionBaseSetting {
    std::string androidKey;
    std::string iosKey;
    std::string amazonKey;
};

// The per-platform SDK key asset, authored with the game: "Resources/QuilloCrossPromotionKey.json"
// of the asset folder, {"live": {"androidKey", "iosKey", "amazonKey"}, "dev": {...}}.
class CrossPromotionKey {
public:
    static constexpr const char* kAssetName = "QuilloCrossPromotionKey";

    CrossPromotionBaseSetting live;
    CrossPromotionBaseSetting dev;

    // None (and a log line) when the asset is missing or not of this shape.
    static std::optional<CrossPromotionKey> Load();
    static std::optional<CrossPromotionKey> Parse(const std::string& text, std::string* error);

    // The live Android key on Android, the live iOS key on every other platform.
    std::string GetKey() const;
};

}  // namespace Quillo::CrossPromotion

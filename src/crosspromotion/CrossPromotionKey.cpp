/*
 * Loads the SDK key asset and picks the key for the running platform. Load reads the asset text
 * and hands it to Parse, which reads the two server settings through ReadSetting; GetKey then
 * chooses from the live one. A failure on the way gives no key object rather than a half-filled
 * one, and Load logs the reason.
 */
#include "crosspromotion/CrossPromotionKey.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/DeviceInfo.h"

namespace Quillo::CrossPromotion {
namespace {

bool ReadSetting(const Engine::Json& asset, const char* name, CrossPromotionBaseSetting& setting,
                 std::string* error) {
    const auto it = asset.find(name);
    // A setting left out is accepted and keeps its empty keys, so {} parses to a key object whose
    // GetKey returns empty text.
    if (it == asset.end())
        return true;
    if (it->is_object() && Engine::ReadField(*it, "androidKey", setting.androidKey) &&
        Engine::ReadField(*it, "iosKey", setting.iosKey) &&
        Engine::ReadField(*it, "amazonKey", setting.amazonKey)) {
        return true;
    }
    // error may be null, since Parse passes on whatever pointer its caller gave.
    if (error)
        *error = std::string("\"") + name + "\" is not an object of key texts";
    return false;
}

}  // namespace

std::optional<CrossPromotionKey> CrossPromotionKey::Parse(const std::string& text,
                                                          std::string* error) {
    const std::optional<Engine::Json> asset = Engine::ParseJson(text, error);
    if (!asset)
        return std::nullopt;
    if (!asset->is_object()) {
        if (error)
            *error = "not a JSON object";
        return std::nullopt;
    }
    CrossPromotionKey key;
    // The || stops at the first bad setting, so the error names "live" when both are wrong.
    if (!ReadSetting(*asset, "live", key.live, error) ||
        !ReadSetting(*asset, "dev", key.dev, error)) {
        return std::nullopt;
    }
    return key;
}

std::optional<CrossPromotionKey> CrossPromotionKey::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(kAssetName);
    if (!text) {
        Engine::Debug::LogWarning(std::string("CrossPromotion: no asset ") + kAssetName + " at " +
                                  Engine::Resources::PathOf(kAssetName).string());
        return std::nullopt;
    }
    std::string error;
    std::optional<CrossPromotionKey> key = Parse(*text, &error);
    if (!key)
        Engine::Debug::LogError(std::string("CrossPromotion: ") + kAssetName + ": " + error);
    return key;
}

std::string CrossPromotionKey::GetKey() const {
    return Engine::DeviceInfo::Current().PlatformName() == "Android" ? live.androidKey
                                                                     : live.iosKey;
}

}  // namespace Quillo::CrossPromotion

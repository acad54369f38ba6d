/*
 * Loads the version code from a JSON resource. A missing resource returns nullopt silently, while
 * unusable content is logged as well.
 */
#include "framework/BundleVersionCodeConfig.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace Quillo::Version {

std::optional<BundleVersionCodeConfig> BundleVersionCodeConfig::Load() {
    const auto text = Engine::Resources::LoadText("BundleVersionCodeConfig");
    if (!text)
        return std::nullopt;
    const auto json = Engine::ParseJson(*text);
    BundleVersionCodeConfig config;
    // The order matters: json is dereferenced only once it is known to hold a value, and the field
    // is read only from an object.
    if (!json || !json->is_object() ||
        !Engine::ReadField(*json, "BundleVersion", config.BundleVersion)) {
        Engine::Debug::LogError("BundleVersionCodeConfig: " +
                                Engine::Resources::PathOf("BundleVersionCodeConfig").string() +
                                " is not a valid configuration");
        return std::nullopt;
    }
    return config;
}

}  // namespace Quillo::Version

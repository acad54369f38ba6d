#pragma once
#include <optional>
#include <string>

namespace Quillo::Version {

// The application's version code, authored with the configuration resource
// "BundleVersionCodeConfig".
struct BundleVersionCodeConfig {
    std::string BundleVersion;

    // From the resource {"BundleVersion": "…"}; nullopt when it is missing or malformed.
    static std::optional<BundleVersionCodeConfig> Load();
};

}  // namespace Quillo::Version

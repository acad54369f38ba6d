#pragma once
#include <string>

namespace Quillo::Analytics {

// An API key issued for one app package.
struct AppApiKey {
    std::string AppPackageName;
    std::string ApiKey;

    const std::string& GetPlatformApiKey() const { return ApiKey; }
};

}  // namespace Quillo::Analytics

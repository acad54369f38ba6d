#include "framework/identity/AppIndexByBundleName.h"

#include <array>

#include "platform/services/DeviceInfo.h"

namespace Quillo::ATT {
namespace {

struct App {
    const char* bundleId;
    const char* index;
};

// The other apps of the maker that share the configuration endpoint. Their store identifiers are
// assigned when each app is published; these are the reserved ones.
constexpr std::array<App, 7> kApps{{
    {"com.zentile.app1", "1"},
    {"com.zentile.app2", "2"},
    {"com.zentile.app3", "3"},
    {"com.zentile.app4", "4"},
    {"com.zentile.app5", "5"},
    {"com.zentile.app6", "6"},
    {"com.zentile.app7", "7"},
}};

}  // namespace

std::string AppIndexByBundleName::GetApp1BundleId() {
    return kApps[0].bundleId;
}
std::string AppIndexByBundleName::GetApp2BundleId() {
    return kApps[1].bundleId;
}
std::string AppIndexByBundleName::GetApp3BundleId() {
    return kApps[2].bundleId;
}
std::string AppIndexByBundleName::GetApp4BundleId() {
    return kApps[3].bundleId;
}
std::string AppIndexByBundleName::GetApp5BundleId() {
    return kApps[4].bundleId;
}
std::string AppIndexByBundleName::GetApp6BundleId() {
    return kApps[5].bundleId;
}
std::string AppIndexByBundleName::GetApp7BundleId() {
    return kApps[6].bundleId;
}

std::string AppIndexByBundleName::GetAppIndex() {
    return GetAppIndex(Engine::DeviceInfo::Current().ApplicationIdentifier());
}

std::string AppIndexByBundleName::GetAppIndex(const std::string& bundleId) {
    for (const App& app : kApps) {
        if (bundleId == app.bundleId)
            return app.index;
    }
    return {};
}

}  // namespace Quillo::ATT

#pragma once
#include <string>

namespace Quillo::ATT {

// The maker's apps by bundle identifier, each with the index text the configuration endpoint
// knows it by ("1" to "7").
class AppIndexByBundleName {
public:
    static std::string GetApp1BundleId();
    static std::string GetApp2BundleId();
    static std::string GetApp3BundleId();
    static std::string GetApp4BundleId();
    static std::string GetApp5BundleId();
    static std::string GetApp6BundleId();
    static std::string GetApp7BundleId();

    // The index of the running application; empty when it is not in the table.
    static std::string GetAppIndex();
    static std::string GetAppIndex(const std::string& bundleId);
};

}  // namespace Quillo::ATT

/*
 * Builds a test's asset folder from the real resources, then rewrites the pack periods in the
 * copied GameConfig.json.
 */
#include "support/ShippedResources.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace TestSupport {

void CopyResourcesWithPacks(const std::filesystem::path& assets,
                            const std::vector<std::string>& packKeys) {
    const std::filesystem::path resources = assets / "Resources";
    // Creates the Resources folder but not its parents, so `assets` must already exist.
    std::filesystem::copy(std::filesystem::path(VIREDODEZA_ASSETS_DIR) / "Resources", resources,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path file = resources / "GameConfig.json";
    // The ordered kind of JSON keeps the file's keys in their order when it is written back.
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(std::ifstream(file));
    nlohmann::ordered_json periods = nlohmann::ordered_json::array();
    // Periods never overlap: the first key gets 2026, the second 2027, and so on.
    int year = 2026;
    for (const std::string& key : packKeys) {
        const std::string from = std::to_string(year++);
        periods.push_back({{"key", key},
                           {"startDate", from + "-01-01 00:00:00"},
                           {"endDate", from + "-12-31 23:59:59"}});
    }
    config["packPeriods"] = periods;
    std::ofstream(file) << config.dump(4);
}

}  // namespace TestSupport

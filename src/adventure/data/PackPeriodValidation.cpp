/*
 * Checks the configured pack periods against the pack files and against each other, collecting
 * problems as text. An unreadable file, a failed parse or an empty list ends the check at once
 * with an empty summary. Past that point problems accumulate, so one run can report missing pack
 * files and date errors together.
 */
#include "adventure/data/PackPeriodValidation.h"

#include <chrono>

#include "adventure/data/MapFiles.h"
#include "persistence/GameConfig.h"
#include "platform/Paths.h"

namespace PuzzleGame {
namespace {

namespace fs = std::filesystem;

// Compares neighbours only, in list order, so a period listed after a later one shows up as an
// overlap. Both dates compared must hold a value. A single period passes.
void CheckSequence(const std::vector<PackPeriodData>& periods, DataFileCheck& check) {
    for (std::size_t i = 1; i < periods.size(); ++i) {
        const PackPeriodData& before = periods[i - 1];
        const PackPeriodData& period = periods[i];
        const auto gap = *period.StartDate() - *before.EndDate();
        // An end at 23:59:59 and a start at 00:00:00 the next day differ by one second and pass; a
        // difference of zero means both periods are live in that second.
        if (gap <= std::chrono::seconds(0)) {
            check.problems.push_back("period " + period.key + " starts at " + period.startDate +
                                     ", within " + before.key + ", which ends at " +
                                     before.endDate);
        } else if (gap > std::chrono::seconds(1)) {
            check.problems.push_back("no pack is live between " + before.endDate + " (end of " +
                                     before.key + ") and " + period.startDate + " (start of " +
                                     period.key + ")");
        }
    }
}

}  // namespace

DataFileCheck ValidatePackPeriods(const fs::path& assetFolder) {
    const fs::path file =
        assetFolder / "Resources" / (std::string(GameConfig::kResourceName) + ".json");
    DataFileCheck check{file, "", {}};
    std::string error;
    const std::optional<std::string> text = Engine::ReadFileText(file, &error);
    if (!text) {
        check.problems.push_back(error);
        return check;
    }
    const std::optional<GameConfig> config = GameConfig::Parse(*text, file.string(), &error);
    if (!config) {
        check.problems.push_back(error);
        return check;
    }
    const std::vector<PackPeriodData>& periods = config->PackPeriods();
    if (periods.empty()) {
        check.problems.push_back("no pack periods: the adventure is never live");
        return check;
    }
    check.summary = std::to_string(periods.size()) + " pack periods from " +
                    periods.front().startDate + " to " + periods.back().endDate;
    for (const PackPeriodData& period : periods) {
        if (!fs::exists(MapFiles::PackFilePath(assetFolder, period.key)))
            check.problems.push_back("no pack file for the period keyed " + period.key);
    }
    CheckSequence(periods, check);
    return check;
}

}  // namespace PuzzleGame

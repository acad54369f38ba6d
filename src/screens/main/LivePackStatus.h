#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "persistence/PackPeriodData.h"

// What the main screen shows about the live adventure pack at a moment: a plain rule on the
// period and the player's stored pack progress.
struct LivePackStatus {
    bool isLive = false;         // a period runs: the adventure entry, not "coming soon"
    std::string remainTime;      // its time left, short ("1D 5H"); empty when none runs
    bool isNewToPlayer = false;  // the player's pack progress belongs to another period
    bool showRedAlert = false;   // the player's own pack runs and has time left
    bool showNewAlert = false;   // a pack the player has not opened yet

    // The period is new to the player when its key differs from the stored pack name, or when
    // a stored pack end date names another end than the period's.
    static LivePackStatus Of(const std::optional<PackPeriodData>& period,
                             const std::string& packName, const std::string& packEndDate,
                             std::chrono::system_clock::time_point now);
};

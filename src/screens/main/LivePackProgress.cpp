/*
 * Moves the player's stored progress from one pack period to the next: leftovers of an earlier
 * period are cleared first, then the live pack's key and end date are stored. Both steps work on
 * the current UserProgress, and the second relies on the first having run.
 */
#include "screens/main/LivePackProgress.h"

#include "adventure/state/StoredAdventureAttempt.h"
#include "persistence/UserProgress.h"
#include "screens/main/LivePackStatus.h"

using PuzzleGame::UserProgress;

namespace LivePackProgress {

void ForgetEarlierPeriod(const PackPeriodData& live, std::chrono::system_clock::time_point now) {
    UserProgress& progress = UserProgress::Current();
    const LivePackStatus status =
        LivePackStatus::Of(live, progress.PackName(), progress.PackEndDate(), now);
    // What is left after the first time names no pack and no end: nothing to clear then.
    if (!status.isNewToPlayer || (progress.PackName().empty() && progress.PackEndDate().empty() &&
                                  progress.LevelIndex() == 0))
        return;
    PuzzleGame::EndStoredAdventureAttempt();
    progress.SetPackName("");
    progress.SetPackEndDate("");
    progress.SetLevelIndex(0);
}

void Enter(const PackPeriodData& live) {
    UserProgress& progress = UserProgress::Current();
    // A stored name is kept as it is, so an earlier pack's name must be cleared by
    // ForgetEarlierPeriod before this runs. For a player returning to the same pack, the saved
    // attempt stays.
    if (progress.PackName().empty()) {
        PuzzleGame::EndStoredAdventureAttempt();
        progress.SetPackName(live.key);
    }
    if (progress.PackEndDate() != live.endDate)
        progress.SetPackEndDate(live.endDate);
}

void EnterStraight(const PackPeriodData& live, std::chrono::system_clock::time_point now) {
    ForgetEarlierPeriod(live, now);
    Enter(live);
}

}  // namespace LivePackProgress

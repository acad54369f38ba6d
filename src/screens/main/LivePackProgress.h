#pragma once
#include <chrono>

#include "persistence/PackPeriodData.h"

// The player's stored pack progress against the live period, the same on every way into the
// adventure: the main screen and a start straight into a level.
namespace LivePackProgress {

// Progress of an earlier period goes, once: the old pack's saved attempt ends, and pack name,
// end date and level index are cleared. The index is assigned even when it is 0 already, so
// the level that opens next starts afresh instead of on the old pack's board.
void ForgetEarlierPeriod(const PackPeriodData& live, std::chrono::system_clock::time_point now);

// The player steps into the live pack: a pack new to them starts with nothing saved before,
// and the period's end is stored, so the next look does not take the pack for a new one.
void Enter(const PackPeriodData& live);

// A start past the main screen: the main screen's rule, then the step into the pack.
void EnterStraight(const PackPeriodData& live, std::chrono::system_clock::time_point now);

}  // namespace LivePackProgress

/*
 * Turns the stored period texts into moments on each call and picks the pack whose period contains
 * a given time.
 */
#include "persistence/PackPeriodData.h"

#include "persistence/LocalTime.h"

std::optional<std::chrono::system_clock::time_point> PackPeriodData::StartDate() const {
    return PuzzleGame::LocalTime::Parse(startDate);
}

std::optional<std::chrono::system_clock::time_point> PackPeriodData::EndDate() const {
    return PuzzleGame::LocalTime::Parse(endDate);
}

std::optional<PackPeriodData> GetAvailablePackAt(const std::vector<PackPeriodData>& packPeriods,
                                                 std::chrono::system_clock::time_point now) {
    for (const PackPeriodData& period : packPeriods) {
        const auto start = period.StartDate();
        const auto end = period.EndDate();
        // Both dates must have parsed before they are dereferenced. An end date without a time
        // means 00:00, so "2026-03-31" ends as that day begins.
        if (start && end && *start <= now && now <= *end)
            return period;
    }
    return std::nullopt;
}

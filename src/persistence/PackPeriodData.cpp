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
    // The dates name whole seconds: a period ending at 23:59:59 runs to the end of that second,
    // up to the next period's 00:00:00, or the screen would show nothing live in between.
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    for (const PackPeriodData& period : packPeriods) {
        const auto start = period.StartDate();
        const auto end = period.EndDate();
        if (start && end && *start <= second && second <= *end)
            return period;
    }
    return std::nullopt;
}

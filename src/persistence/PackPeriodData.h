#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// When an adventure pack is live: from startDate to endDate, both included, as local
// date-and-time texts ("2026-03-01 00:00:00").
struct PackPeriodData {
    std::string key;  // the pack file's name and the prefix of its level files
    std::string startDate;
    std::string endDate;

    // None when the text is not a date; such a period is never live.
    std::optional<std::chrono::system_clock::time_point> StartDate() const;
    std::optional<std::chrono::system_clock::time_point> EndDate() const;

    bool operator==(const PackPeriodData&) const = default;
};

// The first period, in list order, with StartDate <= now <= EndDate, now taken to its whole
// second as the dates are; none when there is none.
std::optional<PackPeriodData> GetAvailablePackAt(const std::vector<PackPeriodData>& packPeriods,
                                                 std::chrono::system_clock::time_point now);

/*
 * Turns the start dates of neighbouring periods into day spacings, picks the most frequent and
 * words it. Starts on 1, 15 and 29 March and 5 April give 14, 14 and 7, hence "every 2 weeks".
 */
#include "persistence/PackCadence.h"

#include <chrono>
#include <cmath>
#include <map>
#include <optional>

namespace PackCadence {
namespace {

constexpr int kDaysInWeek = 7;

// Rounds because local days last 23 or 25 hours when clocks change: 13 days and 23 hours still
// count as 14.
int WholeDays(std::chrono::system_clock::duration span) {
    const double days = std::chrono::duration<double, std::ratio<86400>>(span).count();
    return static_cast<int>(std::lround(days));
}

// A period's length: its end date is its last second, so the length is end − start + 1 s.
std::optional<int> LengthInDays(const PackPeriodData& period) {
    const auto start = period.StartDate();
    const auto end = period.EndDate();
    if (!start || !end || *end < *start)
        return std::nullopt;
    return WholeDays(*end - *start + std::chrono::seconds(1));
}

}  // namespace

std::string Wording(int days) {
    if (days <= 0)
        return "";
    if (days == 1)
        return "every day";
    if (days % kDaysInWeek != 0)
        return "every " + std::to_string(days) + " days";
    const int weeks = days / kDaysInWeek;
    return weeks == 1 ? "every week" : "every " + std::to_string(weeks) + " weeks";
}

std::string Of(const std::vector<PackPeriodData>& periods) {
    // Spacing in days → how often it occurs; ties go to the shorter spacing.
    std::map<int, int> spacings;
    // Periods are compared in list order; a pair with an unreadable date or a start that does not
    // advance is skipped.
    for (std::size_t i = 1; i < periods.size(); ++i) {
        const auto previous = periods[i - 1].StartDate();
        const auto next = periods[i].StartDate();
        if (previous && next && *next > *previous)
            ++spacings[WholeDays(*next - *previous)];
    }
    int days = 0;
    int seen = 0;
    for (const auto& [spacing, count] : spacings) {
        // The map runs from short to long, so the strict comparison keeps the shorter spacing on a
        // tie.
        if (count > seen) {
            days = spacing;
            seen = count;
        }
    }
    if (days == 0 && periods.size() == 1)
        days = LengthInDays(periods.front()).value_or(0);
    return Wording(days);
}

}  // namespace PackCadence

/*
 * Converts between system clock time points, local calendar dates and the game's ticks. The pivot
 * is a pair of inverse calendar routines, DaysFromCivil and CivilFromTicks. TicksFrom and
 * TimePointFrom put the C library's local-time conversion on top of them, and Parse and Format add
 * the text form. Parse checks its fields through TicksFromParts before it builds a time point, so
 * a date that does not exist is refused instead of rolling over into the next month.
 */
#include "persistence/LocalTime.h"

#include <cstdio>
#include <ctime>

#include "platform/LocalClock.h"

namespace PuzzleGame::LocalTime {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * TicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

// Days from 0001-01-01 to a date of the proleptic Gregorian calendar (year >= 1).
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month. 1970-01-01 becomes year 1969 and day 306 of
    // it.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // The calendar repeats every 400 years, which are 146097 days. For 1970-01-01 the era is 4 and
    // the day of the era 135080, so the result is 584388 + 135080 - 306 = 719162.
    const std::int64_t era = y / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t kMarchFirstOfYear0To0001 = 306;
    return era * 146097 + dayOfEra - kMarchFirstOfYear0To0001;
}
// These pin the day count at compile time: the first day is 0, and the second value is the Unix
// epoch's.
static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(1970, 1, 1) == 719162);

struct Civil {
    int year, month, day, hour, minute, second;
    std::int64_t subSecondTicks;
};

// Undoes DaysFromCivil and splits off the time of day. The ticks must not be negative, because the
// divisions and remainders here truncate toward zero.
constexpr Civil CivilFromTicks(std::int64_t ticks) {
    const std::int64_t z = ticks / TicksPerDay + 306;
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. On the era's last day,
    // 146096, they give (146096 - 100 + 4 - 1) / 365 = 399; without the last one the year would
    // come out as 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March. Day 306 gives 1532 / 153 = 10, which is January, and day 306 - 306 + 1 =
    // 1.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t timeOfDay = ticks % TicksPerDay;
    Civil civil{};
    civil.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    civil.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0));
    civil.hour = static_cast<int>(timeOfDay / kTicksPerHour);
    civil.minute = static_cast<int>(timeOfDay / kTicksPerMinute % 60);
    civil.second = static_cast<int>(timeOfDay / TicksPerSecond % 60);
    civil.subSecondTicks = timeOfDay % TicksPerSecond;
    return civil;
}

// The month must be 1 to 12, since it indexes the table. 2000 is a leap year and 1900 is not.
constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits at `position`, advancing it.
bool ReadNumber(std::string_view text, std::size_t& position, std::size_t digits, int& out) {
    // On failure neither `out` nor `position` changes. Signs and blanks are not digits, so they
    // fail too.
    if (position + digits > text.size())
        return false;
    int value = 0;
    for (std::size_t i = position; i < position + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    position += digits;
    return true;
}

// A mismatch leaves `position` where it was, which lets Parse try a blank first and then a 'T'.
bool ReadSeparator(std::string_view text, std::size_t& position, char separator) {
    if (position >= text.size() || text[position] != separator)
        return false;
    ++position;
    return true;
}

// Only blanks and tabs are cut; a line break stays and makes Parse refuse the text.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<std::int64_t> TicksFromParts(int year, int month, int day, int hour, int minute,
                                           int second) {
    // The month is checked before DaysInMonth uses it as an index, so the order of these tests
    // matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return std::nullopt;
    }
    return DaysFromCivil(year, month, day) * TicksPerDay + hour * kTicksPerHour +
           minute * kTicksPerMinute + second * TicksPerSecond;
}

std::int64_t TicksFrom(std::chrono::system_clock::time_point time) {
    const auto sinceEpoch = time.time_since_epoch();
    // Rounding down, not toward zero, keeps the sub-second part non-negative before 1970: -0.5 s
    // splits into -1 s and +0.5 s.
    auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const auto subSecond = sinceEpoch - seconds;
    const std::time_t whole = seconds.count();
    std::tm local{};
    localtime_r(&whole, &local);
    // A leap second reads as :60; it counts as the last second of the minute.
    const std::int64_t ticks =
        TicksFromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec)
            .value_or(0);
    return ticks + std::chrono::duration_cast<std::chrono::nanoseconds>(subSecond).count() / 100;
}

// Ticks keep no zone, so a reading that occurs twice when clocks go back cannot tell its two
// moments apart.
std::chrono::system_clock::time_point TimePointFrom(std::int64_t ticks) {
    const Civil civil = CivilFromTicks(ticks);
    std::tm local{};
    local.tm_year = civil.year - 1900;
    local.tm_mon = civil.month - 1;
    local.tm_mday = civil.day;
    local.tm_hour = civil.hour;
    local.tm_min = civil.minute;
    local.tm_sec = civil.second;
    local.tm_isdst = -1;  // let the zone rules decide
    const std::time_t whole = std::mktime(&local);
    return std::chrono::system_clock::from_time_t(whole) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::nanoseconds(civil.subSecondTicks * 100));
}

std::int64_t TodayTicks() {
    const std::int64_t now = TicksFrom(Engine::LocalClock::Now());
    // Ticks count from a local midnight, so dropping the remainder of a day lands on today's
    // 00:00.
    return now - now % TicksPerDay;
}

std::optional<std::chrono::system_clock::time_point> Parse(std::string_view dateText) {
    const std::string_view text = Trimmed(dateText);
    std::size_t position = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, position, 4, year) || !ReadSeparator(text, position, '-') ||
        !ReadNumber(text, position, 2, month) || !ReadSeparator(text, position, '-') ||
        !ReadNumber(text, position, 2, day)) {
        return std::nullopt;
    }
    // The time is optional, but once anything follows the date, hour and minute must both be
    // there; only the seconds may be left out.
    if (position < text.size()) {
        if (!(ReadSeparator(text, position, ' ') || ReadSeparator(text, position, 'T')) ||
            !ReadNumber(text, position, 2, hour) || !ReadSeparator(text, position, ':') ||
            !ReadNumber(text, position, 2, minute)) {
            return std::nullopt;
        }
        if (position < text.size() &&
            (!ReadSeparator(text, position, ':') || !ReadNumber(text, position, 2, second))) {
            return std::nullopt;
        }
    }
    // Catches text left over after the seconds, as in "2026-03-01 10:20:30x".
    if (position != text.size())
        return std::nullopt;
    const std::optional<std::int64_t> ticks =
        TicksFromParts(year, month, day, hour, minute, second);
    if (!ticks)
        return std::nullopt;
    return TimePointFrom(*ticks);
}

std::string Format(std::chrono::system_clock::time_point time) {
    const Civil civil = CivilFromTicks(TicksFrom(time));
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month,
                  civil.day, civil.hour, civil.minute, civil.second);
    return text;
}

}  // namespace PuzzleGame::LocalTime

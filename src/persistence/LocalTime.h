#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PuzzleGame::LocalTime {

// Dates as the game stores them: "ticks", 100 ns units since 0001-01-01 00:00 on the local
// calendar (the wall-clock reading, no time zone kept).
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

// Nullopt for a date or time that does not exist (month 13, 30 February, 24:00 ...).
std::optional<std::int64_t> TicksFromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);
// The local wall-clock reading of `time`, as ticks.
std::int64_t TicksFrom(std::chrono::system_clock::time_point time);
// The moment whose local wall-clock reading is `ticks`.
std::chrono::system_clock::time_point TimePointFrom(std::int64_t ticks);
// Today's local date at 00:00, as ticks.
std::int64_t TodayTicks();

// Reads local date-and-time text: "YYYY-MM-DD", optionally followed by " " or "T" and "HH:MM"
// or "HH:MM:SS"; blanks around it are ignored. Nullopt for anything else or an impossible date.
std::optional<std::chrono::system_clock::time_point> Parse(std::string_view text);
// "YYYY-MM-DD HH:MM:SS" in local time.
std::string Format(std::chrono::system_clock::time_point time);

}  // namespace PuzzleGame::LocalTime

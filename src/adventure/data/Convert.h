#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace PuzzleGame {

// A point in time; texts are read and written as local time.
using DateTime = std::chrono::system_clock::time_point;

namespace Convert {

// Between quest target indexes and the editor's quest option list, whose entry after the
// theme's 13 brick colours stands for a score quest.
struct QuestType {
    static constexpr int QUEST_OPTION_INDEX_SCORE = 13;

    static int GetQuestOptionIndexFrom(int targetIndex);
    static int GetQuestTypeIndexFrom(int optionIndex);
};

struct Time {
    // "1D 5H" when at least a day remains, else "2H 0M" when at least an hour, else "59M 59S".
    // A negative span shows its (zero or negative) minutes and seconds.
    static std::string ToShortString(std::chrono::system_clock::duration remainTime);

    // Local date and time as the game writes it, "YYYY-MM-DD HH:MM:SS" (for example
    // "2026-12-01 00:00:00"); see LocalTime::Parse for the forms it also reads. None for any
    // other text or an impossible date.
    static std::optional<DateTime> ToDateFrom(std::string_view dateString);
};

}  // namespace Convert
}  // namespace PuzzleGame

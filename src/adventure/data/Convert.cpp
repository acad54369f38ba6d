/*
 * Translates between stored values and the forms shown or typed: quest targets to option indexes
 * and back, a time span to a short label, and text to a date. The two quest conversions change
 * only the score marker; colour indexes pass through as they are.
 */
#include "adventure/data/Convert.h"

#include "persistence/CommonValue.h"
#include "persistence/LocalTime.h"

namespace PuzzleGame::Convert {

int QuestType::GetQuestOptionIndexFrom(int targetIndex) {
    return targetIndex == CommonValue::INDEX_QUEST_SCORE ? QUEST_OPTION_INDEX_SCORE : targetIndex;
}

int QuestType::GetQuestTypeIndexFrom(int optionIndex) {
    return optionIndex == QUEST_OPTION_INDEX_SCORE ? CommonValue::INDEX_QUEST_SCORE : optionIndex;
}

std::string Time::ToShortString(std::chrono::system_clock::duration remainTime) {
    // Whole seconds, cut toward zero, so every component of a negative span is zero or less.
    const auto total = std::chrono::duration_cast<std::chrono::seconds>(remainTime).count();
    const auto days = total / 86400;
    const auto hours = total / 3600 % 24;
    const auto minutes = total / 60 % 60;
    const auto seconds = total % 60;
    // Only the two largest units are shown: 90061 seconds give "1D 1H", dropping the minute and
    // second. A zero span reaches the last line as "0M 0S".
    if (days > 0)
        return std::to_string(days) + "D " + std::to_string(hours) + "H";
    if (hours > 0)
        return std::to_string(hours) + "H " + std::to_string(minutes) + "M";
    return std::to_string(minutes) + "M " + std::to_string(seconds) + "S";
}

std::optional<DateTime> Time::ToDateFrom(std::string_view dateString) {
    return LocalTime::Parse(dateString);
}

}  // namespace PuzzleGame::Convert

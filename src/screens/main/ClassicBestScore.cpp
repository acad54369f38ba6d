/*
 * Reads the stored classic game's top score when the component is enabled, and shows the line only
 * when that score gives a text.
 */
#include "screens/main/ClassicBestScore.h"

#include "core/state/GameState.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

namespace {

// Thousands grouped with commas, as the player reads a big number.
std::string Grouped(int value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three: 1250 at i = 1 has three left and gives 1,250. Without i > 0, 100 would start with
        // a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::optional<std::string> ClassicBestScore::LineFor(int bestScore) {
    if (bestScore <= 0)
        return std::nullopt;
    return "BEST " + Grouped(bestScore);
}

void ClassicBestScore::OnEnable() {
    using PuzzleGame::UserProgress;
    const auto state = UserProgress::Current().GetGameState<PuzzleGame::Gameplay::GameState>(
        UserProgress::kClassicGameId);
    const std::optional<std::string> line = LineFor(state ? state->TopScore() : 0);
    if (label && line)
        label->SetText(*line);
    if (lineObject)
        lineObject->SetActive(line.has_value());
}

/*
 * Turns line counts and combos into points and sound names, keeping no state between calls.
 * Out-of-range sums and points stop at the int limits.
 */
#include "classic/ClassicScoring.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "persistence/CommonText.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring {
namespace {

constexpr int kPointsPerLine = 10;
constexpr int kHighestComboSound = 8;

std::string ComboSound(int digit) {
    return std::string(CommonText::PREFIX_SFX_COMBO) + std::to_string(digit);
}

}  // namespace

int Add(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int LineClearPoints(int lineCount, int comboBefore) {
    const std::int64_t multiLine = lineCount == 1 ? 1 : 2;
    // Widened to 64 bits before multiplying: two lines at combo 3 give 2 * 2 * 4 * 10 = 160.
    const std::int64_t points =
        std::int64_t{lineCount} * multiLine * (std::int64_t{comboBefore} + 1) * kPointsPerLine;
    return static_cast<int>(std::clamp<std::int64_t>(points, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::string LineClearSoundName(int combo) {
    if (combo <= 1)
        return CommonText::NAME_SFX_CRUSH_LINE;
    return ComboSound(std::min(combo - 1, kHighestComboSound));
}

std::string ComboSoundName(int combo) {
    // Combos below 2 can arrive here, so the lower bound matters too: 0 gives -1, raised to 1.
    return ComboSound(std::clamp(combo - 1, 1, kHighestComboSound));
}

bool EarnsAllClearBonus(int removedLineBefore, int blockCount) {
    return removedLineBefore > 4 && blockCount == 0;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring

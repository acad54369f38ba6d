/*
 * Multiplies a clear's points out in 64 bits and narrows them only after clamping, while the plain
 * sum detects overflow and saturates.
 */
#include "core/model/MoveScoring.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace PuzzleGame::Gameplay::MoveScoring {
namespace {

constexpr int kPointsPerLine = 10;

std::int64_t MultiLine(int lineCount) {
    return lineCount == 1 ? 1 : 2;
}

int Clamped(std::int64_t points) {
    return static_cast<int>(std::clamp<std::int64_t>(points, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

int Add(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands share a sign, so the sign of b tells which limit was
    // passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int ClassicLinePoints(int lineCount, int comboBefore) {
    // The combo is widened before the + 1, which would overflow at the largest int. 3 lines after
    // a combo of 2 give 3 * 2 * 3 * 10 = 180.
    return Clamped(std::int64_t{lineCount} * MultiLine(lineCount) *
                   (std::int64_t{comboBefore} + 1) * kPointsPerLine);
}

bool EarnsClassicAllClearBonus(int removedLineBefore, int blockCount) {
    return removedLineBefore > 4 && blockCount == 0;
}

int AdventureLinePoints(int lineCount) {
    return Clamped(std::int64_t{lineCount} * MultiLine(lineCount) * kPointsPerLine);
}

}  // namespace PuzzleGame::Gameplay::MoveScoring

#include "classic/ClassicScoring.h"

#include <algorithm>

#include "persistence/CommonText.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring {
namespace {

constexpr int kPointsPerLine = 10;
constexpr int kHighestComboSound = 8;

std::string ComboSound(int digit) { return std::string(CommonText::PREFIX_SFX_COMBO) + std::to_string(digit); }

}  // namespace

int LineClearPoints(int lineCount, int comboBefore) {
    const int multiLine = lineCount == 1 ? 1 : 2;
    return lineCount * multiLine * (comboBefore + 1) * kPointsPerLine;
}

std::string LineClearSoundName(int combo) {
    if (combo <= 1) return CommonText::NAME_SFX_CRUSH_LINE;
    return ComboSound(std::min(combo - 1, kHighestComboSound));
}

std::string ComboSoundName(int combo) { return ComboSound(std::clamp(combo - 1, 1, kHighestComboSound)); }

bool EarnsAllClearBonus(int removedLineBefore, int blockCount) {
    return removedLineBefore > 4 && blockCount == 0;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring

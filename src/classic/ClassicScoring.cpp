/*
 * Picks the sound names for line clears and for combos set by hand, and hands the arithmetic to
 * MoveScoring.
 */
#include "classic/ClassicScoring.h"

#include <algorithm>

#include "core/model/MoveScoring.h"
#include "persistence/CommonText.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring {
namespace {

constexpr int kHighestComboSound = 8;

std::string ComboSound(int digit) {
    return std::string(CommonText::PREFIX_SFX_COMBO) + std::to_string(digit);
}

}  // namespace

int Add(int a, int b) {
    return MoveScoring::Add(a, b);
}

int LineClearPoints(int lineCount, int comboBefore) {
    return MoveScoring::ClassicLinePoints(lineCount, comboBefore);
}

std::string LineClearSoundName(int combo) {
    if (combo <= 1)
        return CommonText::NAME_SFX_CRUSH_LINE;
    // Combo 2 gives 1 and combo 9 gives 8; combo 12 would give 11 and is held at 8.
    return ComboSound(std::min(combo - 1, kHighestComboSound));
}

std::string ComboSoundName(int combo) {
    // Combo 0 gives -1, which is raised to 1.
    return ComboSound(std::clamp(combo - 1, 1, kHighestComboSound));
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring

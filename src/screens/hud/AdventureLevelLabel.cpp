/*
 * Writes the level caption once, at start; the stored index counts from 0, so 3 reads "Level 4".
 */
#include "screens/hud/AdventureLevelLabel.h"

#include "persistence/UserProgress.h"
#include "platform/ui/Text.h"

std::string AdventureLevelLabel::CaptionFor(int levelIndex) {
    return "Level " + std::to_string(levelIndex + 1);
}

void AdventureLevelLabel::Start() {
    if (label)
        label->SetText(CaptionFor(PuzzleGame::UserProgress::Current().LevelIndex()));
}

/*
 * Writes the combo and its remaining moves into the labels, reading both through virtual methods
 * so that a subclass can supply other numbers. At 1 or below the group is hidden and the texts are
 * left as they were.
 */
#include "screens/hud/ComboCounter.h"

#include <string>

#include "core/state/GameState.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

int ComboCounter::Value(const PuzzleGame::Gameplay::GameState& state) const {
    return state.Combo();
}

int ComboCounter::SubValue(const PuzzleGame::Gameplay::GameState& state) const {
    return state.ComboLife();
}

void ComboCounter::Refresh(const PuzzleGame::Gameplay::GameState& state) {
    const int value = Value(state);
    if (groupObject)
        groupObject->SetActive(value > 1);
    if (value <= 1)
        return;
    if (label)
        label->SetText(std::to_string(value));
    const int movesLeft = SubValue(state);
    if (subLabel)
        subLabel->SetText(std::to_string(movesLeft));
    // Only 1 takes the singular; 0 and 2 both read "moves left".
    if (subCaption)
        subCaption->SetText(movesLeft == 1 ? "move left" : "moves left");
}

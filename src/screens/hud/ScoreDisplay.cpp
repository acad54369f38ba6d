/*
 * Writes one number of the game state into a label; Refresh asks the virtual Value for it, so the
 * best-score display changes only the number and shares the rest.
 */
#include "screens/hud/ScoreDisplay.h"

#include <string>

#include "core/state/GameState.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

int ScoreDisplay::Value(const PuzzleGame::Gameplay::GameState& state) const {
    return state.Score();
}

void ScoreDisplay::Refresh(const PuzzleGame::Gameplay::GameState& state) {
    if (!_labelText)
        _labelText = GetObject()->GetComponent<Engine::UI::Text>();
    if (_labelText)
        _labelText->SetText(std::to_string(Value(state)));
}

int BestScoreDisplay::Value(const PuzzleGame::Gameplay::GameState& state) const {
    return state.TopScore();
}

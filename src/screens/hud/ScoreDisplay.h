#pragma once
#include "screens/hud/GameStateFollower.h"

namespace Engine::UI {
class Text;
}

// The current game's score as a decimal number, changed at once (no counting).
class ScoreDisplay : public GameStateFollower {
public:
    virtual int Value(const PuzzleGame::Gameplay::GameState& state) const;

    // The label written to; when not set, the object's own text on first use.
    Engine::UI::Text* _labelText = nullptr;

protected:
    void Refresh(const PuzzleGame::Gameplay::GameState& state) override;
};

// The best score of the current game.
class BestScoreDisplay : public ScoreDisplay {
public:
    int Value(const PuzzleGame::Gameplay::GameState& state) const override;
};

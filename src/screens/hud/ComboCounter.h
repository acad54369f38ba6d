#pragma once
#include "screens/hud/GameStateFollower.h"

namespace Engine {
class Object;
namespace UI {
class Text;
}
}  // namespace Engine

// The combo of the current game: shown only from a combo of 2 on, with the moves it has left
// (its life) and a caption that says so.
class ComboCounter : public GameStateFollower {
public:
    virtual int Value(const PuzzleGame::Gameplay::GameState& state) const;
    virtual int SubValue(const PuzzleGame::Gameplay::GameState& state) const;

    // Wired by the template.
    Engine::Object* groupObject = nullptr;
    Engine::UI::Text* label = nullptr;
    Engine::UI::Text* subLabel = nullptr;
    Engine::UI::Text* subCaption = nullptr;

protected:
    void Refresh(const PuzzleGame::Gameplay::GameState& state) override;
};

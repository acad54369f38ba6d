#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"

namespace Engine {
class Object;
}
namespace Engine::UI {
class Text;
}  // namespace Engine::UI

// The main scene's line with the player's best classic score, read from the stored classic
// game when the scene opens. Without a stored game, or before any point was scored, the line
// is hidden: there is nothing to beat yet.
class ClassicBestScore : public Engine::Component {
public:
    // Wired by the scene's builder: the line (crown and number) and its number's text.
    Engine::Object* lineObject = nullptr;
    Engine::UI::Text* label = nullptr;

    // "BEST 1,250"; none for a best of 0 or less.
    static std::optional<std::string> LineFor(int bestScore);

protected:
    void OnEnable() override;
};

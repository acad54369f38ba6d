#pragma once
#include "platform/Component.h"

namespace Engine {
class Object;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

// The words of the band between the board and the tray: during the first game's tutorial, one
// instruction line per lesson; and, for a player at a desk, the keys of keyboard play until they
// close the hint (remembered). The band gives way to the combo plate while a combo runs.
class PlayHints : public Engine::Component {
public:
    static constexpr const char* kKeyboardHintClosedKey = "KeyboardHintClosed";
    static constexpr const char* kKeyboardHint =
        "Keys: 1 2 3 pick up  -  arrows move  -  Return drops  -  Esc puts back";
    // The line of each tutorial lesson, by step.
    static const char* LessonLine(int step);

    // Wired by the template.
    Engine::UI::Text* lessonText = nullptr;
    Engine::Object* keyboardHint = nullptr;
    Engine::UI::Button* closeHintButton = nullptr;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CloseKeyboardHint();

    bool keyboardHintClosed_ = false;
};

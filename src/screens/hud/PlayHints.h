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
// instruction line per lesson, and a line saying it is over as the player's own game starts; for a
// player at a desk, the keys of keyboard play until they close the hint (remembered). The band
// gives way to the combo plate while a combo runs.
class PlayHints : public Engine::Component {
public:
    static constexpr const char* kKeyboardHintClosedKey = "KeyboardHintClosed";
    // Short enough to stay at its full size, 12 pixels high in the smallest window.
    static constexpr const char* kKeyboardHint =
        "1 2 3 take \u00b7 arrows move \u00b7 Return drops \u00b7 Esc puts back";
    // Shown for kTutorialCompleteSeconds once the last lesson's drop is made.
    static constexpr const char* kTutorialCompleteLine = "Tutorial complete — now it's your game";
    static constexpr double kTutorialCompleteSeconds = 2.5;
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

    // The line of the band for the tutorial step now; follows the step from frame to frame.
    const char* LineFor(int step);

    bool keyboardHintClosed_ = false;
    int lastStep_ = -1;                 // the tutorial step of the last frame
    double tutorialCompleteUntil_ = 0;  // game time at which the completion line goes
};

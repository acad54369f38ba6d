#pragma once
#include <functional>

#include "platform/Component.h"

namespace App {

// Whether the program may quit now. The level editor with unsaved edits asks first and answers
// false; `quit` is then called once the designer has saved or discarded them.
bool MayQuit(const std::function<void()>& quit);

// Ctrl+Q quits from every scene, the way closing the window does: the editor asks about unsaved
// edits first, then the program's loop ends after the frame and the world is told the
// application quits, which saves the game.
class QuitShortcut : public Engine::Component {
protected:
    void Update() override;
};

}  // namespace App

#pragma once
#include "platform/Component.h"

namespace App {

// Ctrl+Q quits from every scene, the way closing the window does: the program's loop ends
// after the frame and the world is told the application quits, which saves the game.
class QuitShortcut : public Engine::Component {
protected:
    void Update() override;
};

}  // namespace App

#pragma once
#include "platform/Component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// The boot scene's picture while the boot runs: a bar that fills a sixteenth per step and a
// caption naming what is coming up.
class BootSplash : public Engine::Component {
public:
    Engine::UI::Image* progressBar = nullptr;  // a horizontally filled image
    Engine::UI::Text* stepText = nullptr;

    // The caption of a step of the boot (1 to 16); empty for any other number.
    static const char* CaptionOf(int step);
    void ShowStep(int step, int stepCount);
};

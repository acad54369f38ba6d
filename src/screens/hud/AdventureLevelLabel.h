#pragma once
#include <string>

#include "platform/Component.h"

namespace Engine::UI {
class Text;
}

// "Level 4" in the adventure's top bar: the level the scene opened on, read from the progress
// record as the scene starts (a cleared level moves the record on under its result popup, and
// the next level reloads the scene).
class AdventureLevelLabel : public Engine::Component {
public:
    Engine::UI::Text* label = nullptr;  // wired by the top bar's builder

    // The caption for the stored level index (the first level is index 0).
    static std::string CaptionFor(int levelIndex);

protected:
    void Start() override;
};

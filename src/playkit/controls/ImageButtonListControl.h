#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/EventHooks.h"
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

namespace Engine::UI {
class Button;
}

// A row of image buttons: Init makes as many as asked (copies of the first, made from its
// template), shows each with its image, and a click on button i calls ButtonClickAction(i).
class ImageButtonListControl : public Engine::Component {
public:
    // Buttons beyond `buttonCount` are left as they are. `images` are sprite names; a button
    // without one keeps its image.
    void Init(int buttonCount, const std::vector<std::string>& images);

    std::function<void(int)> ButtonClickAction;

    // Wired by the template: the buttons so far (the first one made from `buttonTemplate`), the
    // parent of new copies, and how to make one.
    std::vector<Engine::UI::Button*> buttons;
    Engine::Object* parentTransform = nullptr;
    Engine::Template buttonTemplate;

protected:
    void OnDestroy() override { clickHooks_.clear(); }

private:
    // One bag per button, set by Init whether or not the row is enabled: a later Init with fewer
    // buttons replaces the handlers of its own buttons only. A deque, as the bags cannot move.
    std::deque<Engine::EventHooks> clickHooks_;
};

#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/EventHooks.h"

namespace Engine {
class Object;
}
namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace PuzzleGame::MapTool {

// One brush button: the cell value it paints (0 empty, -1 hole, n >= 1 brick colour n - 1).
class BrushElement : public Engine::Component {
public:
    // Colour brushes show the theme's brick of their colour.
    void Init(int colorIndex, std::function<void(int)> onSelect);
    // Shows whether this is the brush painting now.
    void SetChosen(bool chosen);

    int brushIndex = -2;
    std::function<void(int)> selectAction;

    // Wired by the template.
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* iconImage = nullptr;
    Engine::Object* selectedMark = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override { hooks_.RemoveAll(); }

private:
    Engine::EventHooks hooks_;
};

}  // namespace PuzzleGame::MapTool

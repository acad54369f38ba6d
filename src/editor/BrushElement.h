#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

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

    int brushIndex = -2;
    std::function<void(int)> selectAction;

    // Wired by the template.
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* iconImage = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveHook();

    Engine::Event<>::Handle clickHandle_ = 0;
};

}  // namespace PuzzleGame::MapTool

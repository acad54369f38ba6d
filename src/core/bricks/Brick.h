#pragma once
#include <optional>

#include "core/theme/ThemePreset.h"
#include "core/theme/ThemedComponent.h"
#include "platform/Event.h"
#include "platform/ui/PointerEvents.h"

namespace Engine {
class Object;
namespace UI {
class Image;
}
}  // namespace Engine

namespace PuzzleGame::Gameplay {

// The visual of one cell of the board or of a figure, coloured from the current theme.
class Brick : public ThemedComponent, public Engine::UI::IPointerClickHandler {
public:
    Engine::Event<Brick*> PointerClick;
    Engine::UI::Image* sprite = nullptr;  // the brick's image; found on its object if not set
    Engine::Object* highlight = nullptr;  // child shown while the brick is highlighted

    int ColorIndex() const { return colorIndex_; }
    // Stores the index and re-colours at once from the current theme.
    void SetColorIndex(int colorIndex);

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;
    virtual void UpdateColors(const ThemePreset& theme);

    // Shows or hides the highlight child, touching it only when that changes something.
    void Highlight(bool active);
    // Keeps the image colour and replaces its alpha, also across later re-colouring.
    void SetOpacity(float alpha);
    void Destroy();

    static const ThemePreset& CurrentTheme();

protected:
    // The alpha SetOpacity gave, if any.
    std::optional<float> Opacity() const { return opacity_; }
    void Awake() override;
    void ApplyTheme(const ThemePreset& theme) override { UpdateColors(theme); }

private:
    int colorIndex_ = 0;
    std::optional<float> opacity_;
};

}  // namespace PuzzleGame::Gameplay

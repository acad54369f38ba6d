#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace Engine::UI {

// The shared part of the controls: the interactable flag (combined with the canvas groups
// above) and a colour tint of the target graphic that follows the pointer: normal, hovered,
// pressed, or disabled.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.8f, 0.8f, 0.8f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.08f;  // seconds of real time
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The own flag and every canvas group above.
    bool IsInteractable() const;

    // The graphic the tint goes to; by default the object's first graphic.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }

    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    Color StateColor() const;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    ColorBlock colors_;
    Graphic* target_ = nullptr;
    std::weak_ptr<const void> targetToken_;
    Color tint_{1, 1, 1, 1};
};

}  // namespace Engine::UI

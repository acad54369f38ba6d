#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Layout.h"

namespace Engine::UI {

// Something drawn for its object: a colour, a blend, whether the pointer can hit it, and the
// draw commands it adds when the tree is drawn.
class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Keeps the colour and replaces its alpha.
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    // A colour multiplied into the graphic's own while it is drawn (a button's pressed shade).
    const Color& Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Adds this graphic's commands for its rectangle at `layout`, faded by `groupAlpha`.
    virtual void Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const = 0;

protected:
    Graphic() { AddUiRole(kGraphic); }
    Color DrawColor(float groupAlpha) const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
                color_.a * tint_.a * groupAlpha};
    }

private:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace Engine::UI

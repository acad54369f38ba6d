#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace Engine::UI {

// A sprite (by name), or a plain rectangle with optionally rounded corners when it has none.
// Sliced images keep the sprite's borders at their size and stretch the middle; filled images
// show a part of the sprite (a bar or a clockwise pie from the top).
class Image : public Graphic {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    // Canvas units per sprite pixel of a sliced sprite's borders.
    float BorderScale() const { return borderScale_; }
    void SetBorderScale(float scale) { borderScale_ = scale; }

    void Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const override;

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;
    float borderScale_ = 1;
};

}  // namespace Engine::UI

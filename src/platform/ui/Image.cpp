/*
 * Describes an image as at most one draw command per call, appended to the draw list for a
 * renderer to interpret later.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const {
    const Color color = DrawColor(groupAlpha);
    // A fully transparent image adds no command at all.
    if (color.a <= 0)
        return;
    DrawCommand& command =
        out.Add(sprite_.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite);
    command.blend = Blend();
    command.transform = layout.toCanvas;
    command.rect = layout.local;
    command.color = color;
    command.cornerRadius = cornerRadius_;
    // A plain rectangle leaves the sprite fields as Add set them up.
    if (sprite_.empty())
        return;
    command.sprite = sprite_;
    command.imageType = type_;
    command.borderScale = borderScale_;
    command.fillMethod = fillMethod_;
    command.fillAmount = fillAmount_;
    command.preserveAspect = preserveAspect_;
}

}  // namespace Engine::UI

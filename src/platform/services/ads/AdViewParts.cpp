/*
 * Builds the objects, images and labels that ad views are made of. AddChild creates an object
 * under a parent and sets its rectangle; AddFill is the stretched case of it, and the other two
 * put a component on an object that already exists.
 */
#include "platform/services/ads/AdViewParts.h"

#include <utility>

#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Engine::AdViewParts {

Object* AddChild(Object& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                 Vec2 position, Vec2 size) {
    Object* child = parent.GetWorld().CreateObject(std::move(name), &parent);
    RectTransform& rect = child->Rect();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return child;
}

Object* AddFill(Object& parent, std::string name, float inset) {
    // The anchors span the parent, so the size is a difference from the parent's: an inset of 12
    // gives -24, and a parent 100 wide gets a child 76 wide.
    return AddChild(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {},
                    {-2 * inset, -2 * inset});
}

UI::Image* AddPlainImage(Object& object, Color color, float cornerRadius) {
    auto* image = object.AddComponent<UI::Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

UI::Text* AddLabel(Object& object, std::string text, float fontSize, Color color, bool bold) {
    auto* label = object.AddComponent<UI::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetColor(color);
    label->SetWrap(true);
    // The label takes no pointer hits, so clicks are left to the objects around it.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace Engine::AdViewParts

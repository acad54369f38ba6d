#include "playkit/look/UiParts.h"

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UiParts {

void Stretch(Engine::Object& object) {
    object.Rect().anchorMin = {0, 0};
    object.Rect().anchorMax = {1, 1};
    object.Rect().sizeDelta = {0, 0};
}

Engine::Object& AddStretched(Engine::Object& parent, const std::string& name) {
    Engine::Object& child = *parent.GetWorld().CreateObject(name, &parent);
    Stretch(child);
    return child;
}

Engine::Object& AddChild(Engine::Object& parent, const std::string& name, Engine::Vec2 size,
                         Engine::Vec2 position) {
    Engine::Object& child = *parent.GetWorld().CreateObject(name, &parent);
    child.Rect().sizeDelta = size;
    child.Rect().anchoredPosition = position;
    return child;
}

Engine::UI::Image& AddImage(Engine::Object& parent, const std::string& name,
                            const std::string& sprite, Engine::Vec2 size, Engine::Vec2 position,
                            Engine::Color color, bool sliced) {
    Engine::Object& object = AddChild(parent, name, size, position);
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    if (sliced)
        image->SetType(Engine::UI::ImageType::Sliced);
    return *image;
}

Engine::UI::Text& AddText(Engine::Object& parent, const std::string& name, const std::string& text,
                          float fontSize, Engine::Vec2 size, Engine::Vec2 position,
                          Engine::Color color, bool bold) {
    Engine::Object& object = AddChild(parent, name, size, position);
    auto* label = object.AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return *label;
}

Engine::UI::Button& AddButton(Engine::Object& parent, const std::string& name,
                              const std::string& faceSprite, const std::string& icon,
                              Engine::Vec2 size, Engine::Vec2 position, Engine::Color color) {
    Engine::UI::Image& face = AddImage(parent, name, faceSprite, size, position, color, true);
    Engine::Object& object = *face.GetObject();
    if (!icon.empty()) {
        const float side = std::min(size.x, size.y) * 0.62f;
        AddImage(object, "Icon", icon, {side, side}, {0, 0}).SetRaycastTarget(false);
    }
    auto* button = object.AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(&face);
    return *button;
}

}  // namespace UiParts

/*
 * Creates the child objects of the UI templates and ties their colours to the theme. The larger
 * builders rest on the smaller ones: a button starts as an image, an image as a plain child, and
 * their colours go through Bind. Colouring has two halves, a component on the object that
 * remembers which theme colour it follows, and the colour of the current theme set right away.
 * Nothing is stored here; the builders return a reference to the new part, so that the caller can
 * adjust it further.
 */
#include "playkit/look/UiParts.h"

#include "core/theme/SetThemeColor.h"
#include "core/theme/SetThemeTextShade.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UiParts {
namespace {

using PuzzleGame::Gameplay::SetThemeColor;
using PuzzleGame::Gameplay::SetThemeTextShade;
using PuzzleGame::Gameplay::ThemeController;

// The theme's colour now, with the element's own alpha where it has one.
Engine::Color ColorOf(ThemeColor color) {
    Engine::Color value =
        ThemeController::Instance()->CurrentTheme().GetColor(color.type, color.index);
    // kLabelShadow brings its own alpha of 0.6, which replaces the theme's; a colour without one,
    // such as kGoldLabel, keeps the theme's alpha.
    value.a = color.alpha.value_or(value.a);
    return value;
}

// Outline and shadow share one component per text. It is made by whichever is set first and found
// again by the other, so their order does not matter.
SetThemeTextShade& ShadeOf(Engine::UI::Text& text) {
    Engine::Object& object = *text.GetObject();
    auto* shade = object.GetComponent<SetThemeTextShade>();
    return shade ? *shade : *object.AddComponent<SetThemeTextShade>();
}

}  // namespace

void Bind(Engine::UI::Graphic& graphic, ThemeColor color) {
    Engine::Object& object = *graphic.GetObject();
    auto* binding = object.GetComponent<SetThemeColor>();
    // A graphic that is bound again changes the colour it follows instead of getting a second
    // component that would compete with the first.
    if (!binding)
        binding = object.AddComponent<SetThemeColor>();
    binding->colorType = color.type;
    binding->index = color.index;
    // Has to agree with ColorOf: where the element has its own alpha, the binding must leave that
    // alone.
    binding->setAlpha = !color.alpha.has_value();
    // Coloured at once, not only when it starts: a template's copies look right while pooled.
    graphic.SetColor(ColorOf(color));
}

void SetOutline(Engine::UI::Text& text, float width, ThemeColor color) {
    // The binding takes only type and index; the colour's own alpha reaches the text through
    // ColorOf below.
    ShadeOf(text).outline = SetThemeTextShade::Binding{color.type, color.index};
    text.SetOutline(width, ColorOf(color));
}

void SetShadow(Engine::UI::Text& text, Engine::Vec2 offset, ThemeColor color) {
    ShadeOf(text).shadow = SetThemeTextShade::Binding{color.type, color.index};
    text.SetShadow(offset, ColorOf(color));
}

void Stretch(Engine::Object& object) {
    object.Rect().anchorMin = {0, 0};
    object.Rect().anchorMax = {1, 1};
    // With the anchors on the parent's corners the size is counted relative to the parent, so zero
    // means exactly as large, also after the parent is resized.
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
                            ThemeColor color, bool sliced) {
    // The raycast target is left as the image has it, unlike in AddText. Images that are mere
    // decoration have to switch it off themselves, as the flash's core does.
    Engine::Object& object = AddChild(parent, name, size, position);
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    Bind(*image, color);
    if (sliced)
        image->SetType(Engine::UI::ImageType::Sliced);
    return *image;
}

Engine::UI::Text& AddText(Engine::Object& parent, const std::string& name, const std::string& text,
                          float fontSize, Engine::Vec2 size, Engine::Vec2 position,
                          ThemeColor color, bool bold) {
    Engine::Object& object = AddChild(parent, name, size, position);
    auto* label = object.AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    Bind(*label, color);
    label->SetRaycastTarget(false);
    return *label;
}

Engine::UI::Button& AddButton(Engine::Object& parent, const std::string& name,
                              const std::string& faceSprite, const std::string& icon,
                              Engine::Vec2 size, Engine::Vec2 position, ThemeColor color) {
    // The face's object is the button itself: the button component and the icon child are both
    // added to it.
    Engine::UI::Image& face = AddImage(parent, name, faceSprite, size, position, color, true);
    Engine::Object& object = *face.GetObject();
    if (!icon.empty()) {
        // Measured on the shorter side, so that the icon stays square and inside the face: a 300 x
        // 100 button gets an icon of 62 x 62.
        const float side = std::min(size.x, size.y) * 0.62f;
        // The icon lies over the face, so it must let the pointer through to it.
        AddImage(object, "Icon", icon, {side, side}, {0, 0}, UiPalette::kLightLabel)
            .SetRaycastTarget(false);
    }
    auto* button = object.AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(&face);
    return *button;
}

Engine::UI::Button& AddTextButton(Engine::Object& parent, const std::string& name,
                                  const std::string& text, Engine::Vec2 size, Engine::Vec2 position,
                                  ThemeColor face) {
    // The white passed here is only a start value; Bind replaces it with the theme's colour below.
    Engine::UI::Button& button =
        Engine::UI::Controls::TextButton(parent, name, text, size, position, {1, 1, 1, 1});
    if (Engine::UI::Graphic* graphic = button.TargetGraphic())
        Bind(*graphic, face);
    // The caption is made by the platform's control, so it is looked up among the children and
    // left alone if there is none.
    if (auto* label = button.GetObject()->GetComponentInChildren<Engine::UI::Text>()) {
        Bind(*label, UiPalette::kLightLabel);
        SetShadow(*label, {0, -4}, UiPalette::kLabelShadow);
    }
    return button;
}

Engine::UI::ParticleSystem& AddSparkles(Engine::Object& holder,
                                        Engine::UI::ParticleSystem::Settings settings) {
    auto* particles = holder.AddComponent<Engine::UI::ParticleSystem>();
    // The settings are a copy, so setting the sprite replaces whatever the caller chose without
    // changing the caller's own.
    settings.sprite = "Particle_Sparkle";
    particles->SetSettings(settings);
    particles->SetRaycastTarget(false);
    Bind(*particles, UiPalette::kGoldLabel);
    return *particles;
}

}  // namespace UiParts

/*
 * Builds complete controls by nesting child objects, giving them graphics and handing the parts to
 * a control component. The larger builders rest on a few basic ones that place a rectangle,
 * stretch a child over its parent or add a picture or label. Creation order matters, because later
 * siblings draw over earlier ones and children over their parent. In each interactive control a
 * graphic on the control's own object takes the pointer, while the decorations above it let it
 * through. The control component comes last, once the parts it is given exist.
 */
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/World.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Engine::UI::Controls {
namespace {

// Ink is for typed or chosen text, the hint colour for placeholders and the drop-down arrow, and
// the track colour for the uncoloured part of switches and sliders.
const Color kInk = Color::FromRgba(0x2B3150FF);
const Color kHint = Color::FromRgba(0x9AA1B8FF);
const Color kTrack = Color::FromRgba(0xD5D9E6FF);

// Equal anchors pin the object to one point of its parent; anchors set apart stretch it with the
// parent, and its size delta is then added to the stretched size.
void Anchor(Object& object, Vec2 low, Vec2 high, Vec2 pivot) {
    RectTransform& rect = object.Rect();
    rect.anchorMin = low;
    rect.anchorMax = high;
    rect.pivot = pivot;
}

// A name the library does not know counts as not sliced, so the picture keeps its default image
// type.
bool IsSliced(const std::string& sprite) {
    const Art::Sprite* art = Art::SpriteLibrary::Shared().Find(sprite);
    return art && art->border.Any();
}

}  // namespace

Object& Screen(World& world, const std::string& name, int sortingOrder) {
    Object& root = *world.CreateObject(name);
    root.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return root;
}

Object& Rectangle(Object& parent, const std::string& name, Vec2 size, Vec2 position) {
    Object& child = *parent.GetWorld().CreateObject(name, &parent);
    child.Rect().sizeDelta = size;
    child.Rect().anchoredPosition = position;
    return child;
}

Object& Fill(Object& parent, const std::string& name, float inset) {
    Object& child = *parent.GetWorld().CreateObject(name, &parent);
    Anchor(child, {0, 0}, {1, 1}, {0.5f, 0.5f});
    // The anchors span the parent, so the delta is a difference from its size: an inset of 10 in a
    // parent 200 wide gives -20, a child 180 wide.
    child.Rect().sizeDelta = {-2 * inset, -2 * inset};
    return child;
}

Image& Picture(Object& parent, const std::string& name, const std::string& sprite, Vec2 size,
               Vec2 position, Color color) {
    auto* image = Rectangle(parent, name, size, position).AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    if (IsSliced(sprite))
        image->SetType(ImageType::Sliced);
    return *image;
}

Text& Label(Object& parent, const std::string& name, const std::string& text, float fontSize,
            Vec2 size, Vec2 position, Color color, bool bold) {
    auto* label = Rectangle(parent, name, size, position).AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetColor(color);
    label->SetShrinkToFit(true);
    // A label usually lies on top of a control's graphic and would otherwise be the front-most hit
    // in its place.
    label->SetRaycastTarget(false);
    return *label;
}

Image& Panel(Object& parent, const std::string& name, Vec2 size, Vec2 position, Color color) {
    // The shadow is a sibling made before the panel, so it draws behind it; as a child it would
    // cover the panel's own image. A 600 by 400 panel gets a 690 by 490 shadow, 18 units lower.
    Image& shadow = Picture(parent, name + " Shadow", "UI_Shadow", {size.x + 90, size.y + 90},
                            {position.x, position.y - 18}, {0, 0, 0, 0.45f});
    shadow.SetRaycastTarget(false);
    return Picture(parent, name, "UI_Panel", size, position, color);
}

Button& TextButton(Object& parent, const std::string& name, const std::string& text, Vec2 size,
                   Vec2 position, Color face, Color textColor) {
    Image& image = Picture(parent, name, "UI_Button", size, position, face);
    Object& object = *image.GetObject();
    // The font follows the button's height up to a cap: a height of 100 gives 42, while 200 would
    // give 84 and is held at 64. The label sits 4% of the height above the middle.
    Text& label = Label(object, "Label", text, std::min(size.y * 0.42f, 64.0f),
                        {size.x - 40, size.y * 0.8f}, {0, size.y * 0.04f}, textColor);
    label.SetShadow({0, -4}, {0, 0, 0, 0.25f});
    auto* button = object.AddComponent<Button>();
    button->SetTargetGraphic(&image);
    return *button;
}

Button& IconButton(Object& parent, const std::string& name, const std::string& icon, float diameter,
                   Vec2 position, Color face, Color iconColor) {
    Image& image = Picture(parent, name, "UI_RoundButton", {diameter, diameter}, position, face);
    Object& object = *image.GetObject();
    // A diameter of 100 gives an icon 58 units wide, raised by 3.
    const float side = diameter * 0.58f;
    Picture(object, "Icon", icon, {side, side}, {0, diameter * 0.03f}, iconColor)
        .SetRaycastTarget(false);
    auto* button = object.AddComponent<Button>();
    button->SetTargetGraphic(&image);
    return *button;
}

Toggle& Switch(Object& parent, const std::string& name, Vec2 size, Vec2 position, bool isOn,
               Color onColor) {
    Object& object = Rectangle(parent, name, size, position);
    auto* track = object.AddComponent<Image>();
    track->SetColor(kTrack);
    track->SetCornerRadius(size.y * 0.5f);
    // For a 120 by 60 switch the knob is 48 wide and its centre lies 30 units left or right of the
    // middle, which leaves a gap of 6 to the edges on either side.
    const float knob = size.y - 12;
    Picture(object, "Knob", "UI_Knob", {knob, knob}, {-(size.x - size.y) * 0.5f, 0})
        .SetRaycastTarget(false);

    // While on, a coloured track with the knob on the right covers the grey one.
    Object& on = Fill(object, "On");
    auto* onTrack = on.AddComponent<Image>();
    onTrack->SetColor(onColor);
    onTrack->SetCornerRadius(size.y * 0.5f);
    // The coloured track covers the whole switch, so it must pass the pointer on to the grey
    // track, whose object holds the toggle.
    onTrack->SetRaycastTarget(false);
    Picture(on, "Knob", "UI_Knob", {knob, knob}, {(size.x - size.y) * 0.5f, 0})
        .SetRaycastTarget(false);

    auto* toggle = object.AddComponent<Toggle>();
    toggle->SetTargetGraphic(track);
    toggle->SetCheckmark(&on);
    // The checkmark object is wired first, so it is already in place when the starting state is
    // set.
    toggle->SetIsOnWithoutNotify(isOn);
    return *toggle;
}

Slider& ValueSlider(Object& parent, const std::string& name, Vec2 size, Vec2 position,
                    float minValue, float maxValue, float value, Color fill) {
    Object& object = Rectangle(parent, name, size, position);
    // The whole rectangle takes the pointer; the track is a thinner bar inside it.
    auto* hitArea = object.AddComponent<Image>();
    // The clear colour hides the image but leaves it a raycast target, since hit testing does not
    // look at a graphic's colour.
    hitArea->SetColor({1, 1, 1, 0});
    // A slider 40 high gets a bar of 12; one 20 high would get 6 and is raised to 8. The track's
    // delta is then 12 - 40 = -28, which brings the stretched height down to the bar's.
    const float bar = std::max(8.0f, size.y * 0.3f);
    Object& track = Fill(object, "Track");
    track.Rect().sizeDelta = {0, bar - size.y};
    auto* trackImage = track.AddComponent<Image>();
    trackImage->SetColor(kTrack);
    trackImage->SetCornerRadius(bar * 0.5f);
    trackImage->SetRaycastTarget(false);

    Object& filled = Fill(track, "Fill");
    // Replaces the full stretch with a strip of no width at the track's left edge, still as high
    // as the track. The pivot on the left makes any width it is given grow to the right.
    Anchor(filled, {0, 0}, {0, 1}, {0, 0.5f});
    filled.Rect().sizeDelta = {0, 0};
    auto* fillImage = filled.AddComponent<Image>();
    fillImage->SetColor(fill);
    fillImage->SetCornerRadius(bar * 0.5f);
    fillImage->SetRaycastTarget(false);

    // The handle belongs to the slider's object rather than to the thin track, and is made after
    // the track so that it draws over the bar and its fill. Its anchors then move from the middle
    // to the left edge.
    Object& handle = Rectangle(object, "Handle", {size.y, size.y});
    Anchor(handle, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f});
    auto* knob = handle.AddComponent<Image>();
    knob->SetSprite("UI_Knob");
    knob->SetRaycastTarget(false);

    auto* slider = object.AddComponent<Slider>();
    slider->SetTargetGraphic(knob);
    slider->SetFillRect(&filled);
    slider->SetHandleRect(&handle);
    // The range goes in before the value, so the value is set against the final limits.
    slider->SetRange(minValue, maxValue);
    slider->SetValueWithoutNotify(value);
    return *slider;
}

InputField& TextBox(Object& parent, const std::string& name, Vec2 size, Vec2 position,
                    const std::string& placeholder, const std::string& text) {
    Object& object = Rectangle(parent, name, size, position);
    auto* box = object.AddComponent<Image>();
    box->SetSprite("UI_Field");
    box->SetType(ImageType::Sliced);
    const float fontSize = size.y * 0.42f;
    // Hint and content use the same font size, box and alignment, so typed text appears just where
    // the hint stood. The box is 56 units narrower than the field, 28 on each side.
    Text& hint = Label(object, "Placeholder", placeholder, fontSize, {size.x - 56, size.y}, {},
                       kHint, false);
    hint.SetAlignment(TextAnchor::MiddleLeft);
    Text& content = Label(object, "Text", {}, fontSize, {size.x - 56, size.y}, {}, kInk, false);
    content.SetAlignment(TextAnchor::MiddleLeft);
    auto* field = object.AddComponent<InputField>();
    field->SetTargetGraphic(box);
    field->SetTextComponent(&content);
    field->SetPlaceholder(hint.GetObject());
    field->SetTextWithoutNotify(text);
    return *field;
}

Dropdown& Choice(Object& parent, const std::string& name, Vec2 size, Vec2 position,
                 std::vector<std::string> options, int value) {
    Object& object = Rectangle(parent, name, size, position);
    auto* box = object.AddComponent<Image>();
    box->SetSprite("UI_Field");
    box->SetType(ImageType::Sliced);
    // The caption gives up a width equal to the height to make room for the arrow. At 400 by 60 it
    // is 284 wide and centred at -22, so it ends 120 units right of the middle, while the arrow,
    // centred at 167, starts at about 154.
    Text& caption = Label(object, "Caption", {}, size.y * 0.42f, {size.x - 56 - size.y, size.y},
                          {-size.y * 0.5f + 8, 0}, kInk, false);
    caption.SetAlignment(TextAnchor::MiddleLeft);
    const float arrow = size.y * 0.42f;
    Picture(object, "Arrow", "Icon_ChevronDown", {arrow, arrow},
            {size.x * 0.5f - size.y * 0.55f, 0}, kHint)
        .SetRaycastTarget(false);
    auto* dropdown = object.AddComponent<Dropdown>();
    dropdown->SetTargetGraphic(box);
    // Options must come before the value, which is clamped to the list: with no options yet, a
    // value of 2 would become 0.
    dropdown->SetOptions(std::move(options));
    dropdown->SetCaptionText(&caption);
    dropdown->SetValueWithoutNotify(value);
    return *dropdown;
}

}  // namespace Engine::UI::Controls

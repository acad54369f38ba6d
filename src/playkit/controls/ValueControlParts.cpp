/*
 * Builds the value controls as rows of UI objects and stores pointers to the parts in each
 * control's fields. AddRow makes the row and its caption, small helpers place buttons and texts by
 * their left edge within the value part, and the public functions pick the control and wire it.
 * Widths are derived from the row size, so a changed constant moves the neighbouring parts too. No
 * control's value or change callback is set here.
 */
#include "playkit/controls/ValueControlParts.h"

#include <algorithm>

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "playkit/controls/BoolValueControl.h"
#include "playkit/controls/ButtonControl.h"
#include "playkit/controls/FloatSliderValueControl.h"
#include "playkit/controls/HoldAvailableButton.h"
#include "playkit/controls/ImageButtonListControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/IntValueInputControl.h"
#include "playkit/controls/ListValueControl.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"

namespace ValueControlParts {
namespace {

using Engine::Object;
using Engine::Vec2;
namespace Controls = Engine::UI::Controls;

// The caption takes 170 of the row's 500, which leaves a value part 330 wide, from x = -80 to 250
// about the row's middle.
constexpr float kCaptionWidth = 170;
constexpr float kButtonSide = 76;
constexpr float kFontSize = 34;
constexpr float kGap = 6;
// The part of the row right of the caption, where the value and its buttons go.
constexpr float kValueLeft = -kRowSize.x / 2 + kCaptionWidth;
constexpr float kValueWidth = kRowSize.x - kCaptionWidth;

// The row with its caption.
Object& AddRow(Object& parent, const std::string& name, const std::string& caption, Vec2 position) {
    Object& row = UiParts::AddChild(parent, name, kRowSize, position);
    // The caption's box is one gap narrower than its column and centred in it, so 3 units stay
    // free on each side: x from -247 to -83.
    Engine::UI::Text& label =
        UiParts::AddText(row, "Caption", caption, kFontSize, {kCaptionWidth - kGap, kRowSize.y},
                         {-kRowSize.x / 2 + kCaptionWidth / 2, 0}, UiPalette::kLabel);
    label.SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    label.SetShrinkToFit(true);
    return row;
}

// Where a box `width` wide sits when its left edge is `left` units into the value part.
Vec2 At(float left, float width) {
    // A position names the middle of a box, so half the width is added: a button 76 wide at left 0
    // gets x = -80 + 0 + 38 = -42.
    return {kValueLeft + left + width / 2, 0};
}

Engine::UI::Button& AddSquareButton(Object& row, const std::string& name,
                                    const std::string& caption, float left,
                                    UiPalette::ThemeColor face) {
    return UiParts::AddTextButton(row, name, caption, {kButtonSide, kButtonSide},
                                  At(left, kButtonSide), face);
}

HoldAvailableButton& AddHoldButton(Object& row, const std::string& name, const std::string& caption,
                                   float left) {
    Engine::UI::Button& button =
        AddSquareButton(row, name, caption, left, UiPalette::kSecondaryButton);
    // The repeater goes on the button's own object because it looks for its Button there to learn
    // whether a press counts.
    return *button.GetObject()->AddComponent<HoldAvailableButton>();
}

Engine::UI::Text& AddValueText(Object& row, float left, float width) {
    Engine::UI::Text& text = UiParts::AddText(row, "Value", "", kFontSize, {width, kRowSize.y},
                                              At(left, width), UiPalette::kTitle);
    text.SetShrinkToFit(true);
    return text;
}

// The layout of the stepping controls: [-] value [+] [reset].
constexpr float kSteppedValueWidth = kValueWidth - 3 * kButtonSide - 3 * kGap;

// Serves both integer controls, needing only their three button fields. The caller adds the
// value's display between minus and plus. Within the value part, minus spans 0 to 76, the value 82
// to 166, plus 172 to 248 and reset 254 to 330.
template <class Control>
Control& AddStepped(Object& parent, const std::string& name, const std::string& caption,
                    Vec2 position) {
    Object& row = AddRow(parent, name, caption, position);
    auto* control = row.AddComponent<Control>();
    control->decreaseButton = &AddHoldButton(row, "decreaseButton", "-", 0);
    control->increaseButton =
        &AddHoldButton(row, "increaseButton", "+", kButtonSide + kSteppedValueWidth + 2 * kGap);
    control->resetButton = &AddSquareButton(row, "resetButton", "R", kValueWidth - kButtonSide,
                                            UiPalette::kCloseButton);
    return *control;
}

}  // namespace

IntValueControl& AddIntControl(Object& parent, const std::string& name, const std::string& caption,
                               Vec2 position) {
    IntValueControl& control = AddStepped<IntValueControl>(parent, name, caption, position);
    control.valueText = &AddValueText(*control.GetObject(), kButtonSide + kGap, kSteppedValueWidth);
    return control;
}

IntValueInputControl& AddIntInputControl(Object& parent, const std::string& name,
                                         const std::string& caption, Vec2 position) {
    IntValueInputControl& control =
        AddStepped<IntValueInputControl>(parent, name, caption, position);
    // valueText stays null for this control: its ShowValue writes to the input field alone.
    Engine::UI::InputField& input =
        Controls::TextBox(*control.GetObject(), "valueInput", {kSteppedValueWidth, kButtonSide},
                          At(kButtonSide + kGap, kSteppedValueWidth), "0");
    input.SetContentType(Engine::UI::InputField::ContentType::IntegerNumber);
    control.valueInput = &input;
    return control;
}

FloatSliderValueControl& AddFloatSliderControl(Object& parent, const std::string& name,
                                               const std::string& caption, Vec2 position) {
    Object& row = AddRow(parent, name, caption, position);
    auto* control = row.AddComponent<FloatSliderValueControl>();
    constexpr float kTextWidth = 90;
    // The slider takes what the other parts leave: 330 - 152 - 90 - 18 = 70. The text stands last,
    // from 240 to 330.
    constexpr float kSliderWidth = kValueWidth - 2 * kButtonSide - kTextWidth - 3 * kGap;
    control->decreaseButton = &AddHoldButton(row, "decreaseButton", "-", 0);
    // The range of 0 to 100 counts hundredths: at the default stepForSlider of 0.01, the full
    // length is a value of 1.
    control->valueSlider = &Controls::ValueSlider(row, "valueSlider", {kSliderWidth, 36},
                                                  At(kButtonSide + kGap, kSliderWidth), 0, 100, 0);
    control->increaseButton =
        &AddHoldButton(row, "increaseButton", "+", kButtonSide + kSliderWidth + 2 * kGap);
    control->valueText = &AddValueText(row, kValueWidth - kTextWidth, kTextWidth);
    return *control;
}

BoolValueControl& AddBoolControl(Object& parent, const std::string& name,
                                 const std::string& caption, Vec2 position) {
    Object& row = AddRow(parent, name, caption, position);
    auto* control = row.AddComponent<BoolValueControl>();
    constexpr float kSwitchWidth = 160;
    Engine::UI::Button& button =
        UiParts::AddTextButton(row, "switchButton", "", {kSwitchWidth, kButtonSide},
                               At(0, kSwitchWidth), UiPalette::kSwitchOn);
    control->switchButton = &button;
    // The state text is looked up inside the button, not added beside it, so the state reads on
    // the switch itself.
    control->stateText = button.GetObject()->GetComponentInChildren<Engine::UI::Text>();
    return *control;
}

ListValueControl& AddListControl(Object& parent, const std::string& name,
                                 const std::string& caption, Vec2 position) {
    Object& row = AddRow(parent, name, caption, position);
    auto* control = row.AddComponent<ListValueControl>();
    constexpr float kTextWidth = kValueWidth - 2 * kButtonSide - 2 * kGap;
    control->previousButton =
        &AddSquareButton(row, "previousButton", "<", 0, UiPalette::kSecondaryButton);
    control->valueText = &AddValueText(row, kButtonSide + kGap, kTextWidth);
    control->nextButton = &AddSquareButton(row, "nextButton", ">", kValueWidth - kButtonSide,
                                           UiPalette::kSecondaryButton);
    return *control;
}

ButtonControl& AddButtonControl(Object& parent, const std::string& name, const std::string& caption,
                                Vec2 position) {
    // This row has no caption column: the caption goes on the button, which covers the whole row.
    Object& row = UiParts::AddChild(parent, name, kRowSize, position);
    auto* control = row.AddComponent<ButtonControl>();
    control->actionButton = &UiParts::AddTextButton(row, "actionButton", caption, kRowSize, {},
                                                    UiPalette::kPrimaryButton);
    return *control;
}

ImageButtonListControl& AddImageButtonList(Object& parent, const std::string& name, Vec2 size,
                                           Vec2 position, float side) {
    Object& row = UiParts::AddChild(parent, name, size, position);
    auto* control = row.AddComponent<ImageButtonListControl>();
    control->parentTransform = &row;
    // Each copy goes one place right of the last, in rows as wide as the control.
    control->buttonTemplate = {
        "Image Button", [control, size, side](Object& root) {
            // The builder runs before its button joins the list, so the count so far is the new
            // button's index, 0 for the first.
            const int index = static_cast<int>(control->buttons.size());
            // Named by place, so a script can press any one of them.
            root.SetName("Image Button " + std::to_string(index));
            // At least one fits a row, even when a button is wider than the control; a zero here
            // would break the division below. With a width of 500 and a side of 120, four fit, so
            // index 5 lands in column 1 of row 1, at (120, -120).
            const int perRow = std::max(1, static_cast<int>(size.x / side));
            root.Rect().sizeDelta = {side, side};
            // With anchor and pivot both at the top left, the position is the offset between the
            // two top left corners, and lower rows have a negative y.
            root.Rect().anchorMin = root.Rect().anchorMax = {0, 1};
            root.Rect().pivot = {0, 1};
            root.Rect().anchoredPosition = {(index % perRow) * side, -(index / perRow) * side};
            auto* image = root.AddComponent<Engine::UI::Image>();
            root.AddComponent<Engine::UI::Button>()->SetTargetGraphic(image);
        }};
    // The first button comes from the same template, so it matches later copies; the template must
    // be assigned before this. Init counts it: asked for 3, it makes 2 more.
    control->buttons.push_back(control->GetWorld()
                                   .Instantiate(control->buttonTemplate, &row)
                                   ->GetComponent<Engine::UI::Button>());
    return *control;
}

}  // namespace ValueControlParts

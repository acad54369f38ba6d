/*
 * Supplies the common look of the popups: frame, title ribbon, label and icon button. A template
 * calls Frame first and places the other pieces on the panel it returns. Each function returns a
 * reference to what it made, so the caller can wire it to its popup or adjust it further.
 */
#include "screens/popups/PopupLook.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/BasePopup.h"
#include "playkit/popup/PopupFrame.h"

namespace PopupLook {

Engine::Object& Frame(Engine::Object& root, BasePopup& popup, Engine::Vec2 panelSize) {
    popup.isStackable = false;
    popup.isMute = true;
    return PopupFrame::Build(root, popup, panelSize);
}

Engine::UI::Text& Ribbon(Engine::Object& panel, const std::string& title, float panelHeight,
                         ThemeColor color) {
    constexpr Engine::Vec2 kRibbonSize{700, 150};
    // The ribbon straddles the panel's top edge: for a height of 1120 its centre is at 550, so it
    // reaches from 475 to 625 and stands 65 above the edge at 560.
    const Engine::Vec2 position{0, panelHeight / 2 - 10};
    UiParts::AddImage(panel, "Ribbon Shadow", "UI_Rounded", kRibbonSize,
                      position + Engine::Vec2{0, -12}, UiPalette::kShade.WithAlpha(0.18f), true)
        .SetRaycastTarget(false);
    UiParts::AddImage(panel, "Ribbon", "UI_Button", kRibbonSize, position, color, true)
        .SetRaycastTarget(false);
    Engine::UI::Text& text =
        UiParts::AddText(panel, "Title", title, 76, kRibbonSize - Engine::Vec2{60, 20},
                         position + Engine::Vec2{0, 6}, UiPalette::kLightLabel);
    UiParts::SetShadow(text, {0, -5}, UiPalette::kLabelShadow);
    text.SetShrinkToFit(true);
    return text;
}

Engine::UI::Text& Label(Engine::Object& parent, const std::string& name, const std::string& text,
                        float fontSize, Engine::Vec2 size, Engine::Vec2 position,
                        ThemeColor color) {
    // A label does not shrink by itself; callers whose text may outgrow the box call
    // SetShrinkToFit on the result.
    Engine::UI::Text& label = UiParts::AddText(parent, name, text, fontSize, size, position, color);
    UiParts::SetShadow(label, {0, -3}, UiPalette::kShade.WithAlpha(0.12f));
    return label;
}

Engine::UI::Button& CaptionButton(Engine::Object& parent, const std::string& name,
                                  const std::string& icon, const std::string& caption,
                                  Engine::Vec2 size, Engine::Vec2 position, ThemeColor color) {
    // The button's own caption is left empty, because the text is added separately to make room
    // for the icon.
    Engine::UI::Button& button =
        UiParts::AddButton(parent, name, "UI_Button", "", size, position, color);
    Engine::Object& face = *button.GetObject();
    const float side = size.y * 0.5f;
    // For a button of 580 by 180 the icon is 90 wide and centred at -197, which leaves 48 free on
    // the left. The caption is 380 wide around x 65, from -125 to 255, so it starts 27 after the
    // icon and ends 35 before the right edge. These gaps hold for other sizes too.
    const float iconX = -size.x / 2 + side * 0.5f + 48;
    UiParts::AddImage(face, "Icon", icon, {side, side}, {iconX, 6}, UiPalette::kLightLabel)
        .SetRaycastTarget(false);
    Engine::UI::Text& text = UiParts::AddText(face, "Caption", caption, size.y * 0.36f,
                                              {size.x - side - 110, size.y * 0.7f},
                                              {side * 0.5f + 20, 6}, UiPalette::kLightLabel);
    UiParts::SetShadow(text, {0, -4}, UiPalette::kLabelShadow);
    text.SetShrinkToFit(true);
    return button;
}

}  // namespace PopupLook

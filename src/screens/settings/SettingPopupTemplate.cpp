/*
 * Builds the settings dialog: title, close button, two sound switches, the theme switch and the
 * home and replay buttons. AddSwitch makes a button with its "off" look and ties both to a
 * ToggleButton on the same object. Build only stores the parts in SettingPopup's fields; their
 * state and click handlers come later, from SettingPopup::Init.
 */
#include "screens/settings/SettingPopupTemplate.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/PopupFrame.h"
#include "screens/settings/SettingPopup.h"
#include "screens/settings/ThemeSwitch.h"
#include "screens/settings/ToggleButton.h"

namespace {

constexpr Engine::Vec2 kPanelSize{860, 1040};
constexpr Engine::Vec2 kSwitchSize{210, 210};

// A round switch showing `icon`; while on (the sound muted) the "off" face covers it.
ToggleButton& AddSwitch(Engine::Object& panel, const std::string& name, const char* caption,
                        const char* icon, const char* offIcon, float x) {
    Engine::UI::Button& button = UiParts::AddButton(panel, name, "UI_RoundButton", icon,
                                                    kSwitchSize, {x, 120}, UiPalette::kSwitchOn);
    Engine::Object& face = *button.GetObject();
    // The caption hangs on the panel and not on the face, so the "off" cover leaves it readable.
    // The switch reaches down to 120 - 105 = 15 and the caption's box starts at -5, just below it.
    UiParts::AddText(panel, name + " Caption", caption, 46, {320, 70}, {x, -40}, UiPalette::kLabel);

    // Face and icon of the "off" look share this parent, so showing or hiding one object changes
    // both.
    Engine::Object& checked = UiParts::AddStretched(face, "Checked");
    UiParts::AddImage(checked, "Off Face", "UI_RoundButton", kSwitchSize, {}, UiPalette::kSwitchOff,
                      true)
        .SetRaycastTarget(false);
    // About 130 of the 210 wide face, which leaves a rim of 40 around the icon.
    const float side = kSwitchSize.x * 0.62f;
    UiParts::AddImage(checked, "Off Icon", offIcon, {side, side}, {}, UiPalette::kLightLabel)
        .SetRaycastTarget(false);

    auto* toggle = face.AddComponent<ToggleButton>();
    toggle->button = &button;
    toggle->checkedContentObject = &checked;
    return *toggle;
}

void Build(Engine::Object& root) {
    auto* popup = root.AddComponent<SettingPopup>();
    Engine::Object& panel = PopupFrame::Build(root, *popup, kPanelSize);

    Engine::UI::Text& title =
        UiParts::AddText(panel, "Title", "SETTINGS", 84, {700, 120}, {0, 400}, UiPalette::kTitle);
    UiParts::SetShadow(title, {0, -4}, UiPalette::kShade.WithAlpha(0.12f));

    // The panel's corner is at (430, 520) and the button reaches (437, 527), so it overhangs the
    // corner by 7 each way.
    Engine::UI::Button& close =
        UiParts::AddButton(panel, "closeButton", "UI_RoundButton", "Icon_Close", {130, 130},
                           {372, 462}, UiPalette::kCloseButton);
    popup->closeButtons.push_back(&close);

    popup->musicToggleButton =
        &AddSwitch(panel, "musicToggleButton", "Music", "Icon_Music", "Icon_MusicOff", -170);
    popup->effectCountToggleButton =
        &AddSwitch(panel, "effectCountToggleButton", "Sound", "Icon_Sound", "Icon_SoundOff", 170);

    popup->themeToggleButton = &ThemeSwitch::Add(panel, {0, -160});

    // Both buttons sit directly on the panel, each in its own field, because ShowGameButtons hides
    // them one by one when no game is running.
    popup->homeButton = &UiParts::AddButton(panel, "homeButton", "UI_Button", "Icon_Home",
                                            {300, 160}, {-170, -330}, UiPalette::kSecondaryButton);
    popup->replayButton = &UiParts::AddButton(panel, "replayButton", "UI_Button", "Icon_Replay",
                                              {300, 160}, {170, -330}, UiPalette::kPrimaryButton);
}

}  // namespace

Engine::Template MakeSettingPopupTemplate() {
    return {"Popup_Setting", Build};
}

/*
 * Builds two notices from one layout around a FailPopup component. BuildNotice hands the title and
 * message labels to the component, which lets SetWording change them later, and the two Make
 * functions supply the words, icon and colour through lambdas that capture nothing.
 */
#include "screens/popups/FailPopupTemplate.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiParts.h"
#include "screens/popups/FailPopup.h"
#include "screens/popups/PopupLook.h"

namespace {

constexpr Engine::Vec2 kPanelSize{840, 470};

// A round badge with an icon, the title ribbon and one line of explanation.
void BuildNotice(Engine::Object& root, const std::string& title, const std::string& line,
                 const char* icon, UiPalette::ThemeColor color) {
    auto* popup = root.AddComponent<FailPopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    popup->titleText = &PopupLook::Ribbon(panel, title, kPanelSize.y, color);
    UiParts::AddImage(panel, "Badge", "UI_RoundButton", {170, 170}, {0, 20}, color, true)
        .SetRaycastTarget(false);
    UiParts::AddImage(panel, "Badge Icon", icon, {100, 100}, {0, 26}, UiPalette::kLightLabel)
        .SetRaycastTarget(false);
    popup->messageText =
        &PopupLook::Label(panel, "Message", line, 50, {740, 90}, {0, -140}, PopupLook::kDarkText);
    // The box stays 740 by 90 whatever SetWording puts in it, so a longer line has to shrink.
    popup->messageText->SetShrinkToFit(true);
}

}  // namespace

Engine::Template MakeFailPopupTemplate() {
    return {"Popup_Fail", [](Engine::Object& root) {
                BuildNotice(root, "NO MORE SPACE", "None of your blocks fit the board.",
                            "Icon_Close", PopupLook::kFailRibbon);
            }};
}

Engine::Template MakeAdFailPopupTemplate() {
    return {"Popup_AdFail", [](Engine::Object& root) {
                // The "not ready" wording is just the starting text; the kAdFailed pair has to be
                // put in through SetWording.
                BuildNotice(root, FailPopup::kAdNotReadyTitle, FailPopup::kAdNotReadyMessage,
                            "Icon_Pause", PopupLook::kRibbon);
            }};
}

/*
 * Builds the editor's message popup as a named template, whose function works on the root object
 * it is given: first the popup component, then its panel, then the labels and buttons on that
 * panel. Pointers to the created parts go into the component's public fields, through which its
 * own code can reach them. Title and description start empty, while the buttons start with the
 * default captions.
 */
#include "editor/ToastMessagePopupTemplate.h"

#include "editor/ToastMessagePopup.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/popup/PopupFrame.h"
#include "screens/popups/PopupLook.h"

namespace PuzzleGame::MapTool {
namespace {

constexpr Engine::Vec2 kPanelSize{860, 520};
constexpr Engine::Vec2 kButtonSize{240, 110};

}  // namespace

Engine::Template MakeToastMessagePopupTemplate() {
    return {"Popup_MapTool_Toast_Message", [](Engine::Object& root) {
                auto* popup = root.AddComponent<ToastMessagePopup>();
                popup->isStackable = false;
                popup->isMute = true;
                // The component has to be added before this call, which takes it by reference.
                Engine::Object& panel = PopupFrame::Build(root, *popup, kPanelSize);
                popup->titleText = &PopupLook::Label(panel, "Title", "", 60, {780, 100}, {0, 170},
                                                     PopupLook::kDarkText);
                popup->titleText->SetShrinkToFit(true);
                popup->descriptionText = &PopupLook::Label(panel, "Description", "", 42, {780, 200},
                                                           {0, 20}, UiPalette::kLabel);
                popup->descriptionText->SetWrap(true);
                popup->descriptionText->SetShrinkToFit(true);
                // Buttons 240 wide centred at -270, 0 and 270 leave gaps of 30 and span -390 to
                // 390, the labels' width of 780.
                constexpr float kRowY = -170;
                popup->confirmButton = &PopupLook::CaptionButton(
                    panel, "confirmButton", "Icon_Check", ToastMessagePopup::kConfirmCaption,
                    kButtonSize, {-270, kRowY}, UiPalette::kPrimaryButton);
                popup->refuseButton = &PopupLook::CaptionButton(
                    panel, "refuseButton", "Icon_Close", ToastMessagePopup::kRefuseCaption,
                    kButtonSize, {0, kRowY}, UiPalette::kCloseButton);
                popup->abortButton = &PopupLook::CaptionButton(
                    panel, "abortButton", "Icon_Replay", ToastMessagePopup::kAbortCaption,
                    kButtonSize, {270, kRowY}, UiPalette::kSecondaryButton);
                // Gives null when the button has no object named "Caption", so the caption fields
                // can be null.
                const auto captionOf = [](Engine::UI::Button* button) {
                    Engine::Object* caption = button->GetObject()->Find("Caption");
                    return caption ? caption->GetComponent<Engine::UI::Text>() : nullptr;
                };
                // The buttons must be stored by now, since captionOf dereferences its argument.
                popup->confirmCaption = captionOf(popup->confirmButton);
                popup->refuseCaption = captionOf(popup->refuseButton);
                popup->abortCaption = captionOf(popup->abortButton);
            }};
}

}  // namespace PuzzleGame::MapTool

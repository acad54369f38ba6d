/*
 * Builds the question popup: a wrapping text over a cancel and a confirm button. Cancel goes into
 * the popup's closeButtons and gets no handler of its own, while confirm is stored in
 * confirmButton, which QuestionPopup listens to.
 */
#include "screens/popups/QuestionPopupTemplate.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/PopupFrame.h"
#include "screens/popups/QuestionPopup.h"

namespace {

constexpr Engine::Vec2 kPanelSize{860, 620};
// With centres at -190 and 190, cancel covers -360 to -20 and confirm 20 to 360: 40 between them
// and 70 left to each edge of the panel.
constexpr Engine::Vec2 kButtonSize{340, 150};
constexpr float kButtonY = -170;

Engine::UI::Text& AddCaption(Engine::Object& button, const char* caption) {
    Engine::UI::Text& text =
        UiParts::AddText(button, "Caption", caption, 56, kButtonSize - Engine::Vec2{40, 30}, {0, 4},
                         UiPalette::kLightLabel);
    UiParts::SetShadow(text, {0, -4}, UiPalette::kLabelShadow);
    // Ask can put a longer caption on the confirm button, so the text shrinks inside its 300 by
    // 120 box.
    text.SetShrinkToFit(true);
    return text;
}

void Build(Engine::Object& root) {
    auto* popup = root.AddComponent<QuestionPopup>();
    Engine::Object& panel = PopupFrame::Build(root, *popup, kPanelSize);

    popup->questionText =
        &UiParts::AddText(panel, "questionText", "", 64, {740, 260}, {0, 110}, UiPalette::kTitle);
    popup->questionText->SetWrap(true);
    popup->questionText->SetShrinkToFit(true);

    Engine::UI::Button& cancel =
        UiParts::AddButton(panel, "cancelButton", "UI_Button", "", kButtonSize, {-190, kButtonY},
                           UiPalette::kSecondaryButton);
    AddCaption(*cancel.GetObject(), "CANCEL");
    popup->closeButtons.push_back(&cancel);

    Engine::UI::Button& confirm =
        UiParts::AddButton(panel, "confirmButton", "UI_Button", "", kButtonSize, {190, kButtonY},
                           UiPalette::kPrimaryButton);
    popup->confirmCaptionText = &AddCaption(*confirm.GetObject(), "OK");
    popup->confirmButton = &confirm;
}

}  // namespace

Engine::Template MakeQuestionPopupTemplate() {
    return {"Popup_Question", Build};
}

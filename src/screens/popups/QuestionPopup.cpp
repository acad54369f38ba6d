/*
 * Shows a question and runs the step given to Ask if the player confirms. The step waits in
 * onConfirm_, where a later Ask replaces it, so one left behind by a cancelled question is not
 * carried into the next.
 */
#include "screens/popups/QuestionPopup.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void QuestionPopup::Ask(const std::string& question, const std::string& confirmCaption,
                        std::function<void()> onConfirm) {
    if (questionText)
        questionText->SetText(question);
    if (confirmCaptionText)
        confirmCaptionText->SetText(confirmCaption);
    onConfirm_ = std::move(onConfirm);
}

void QuestionPopup::OnConfirm() {
    // Taken out first: a second press while the popup closes finds nothing to run.
    const std::function<void()> step = std::exchange(onConfirm_, nullptr);
    // Closing comes first, so a step that opens another popup or loads a scene starts with this
    // one already told to close.
    Close();
    if (step)
        step();
}

void QuestionPopup::OnEnable() {
    BasePopup::OnEnable();
    if (confirmButton)
        confirmButton->OnClick().Add([this] { OnConfirm(); });
}

void QuestionPopup::OnDisable() {
    RemoveConfirmListeners();
    BasePopup::OnDisable();
}

void QuestionPopup::OnDestroy() {
    RemoveConfirmListeners();
    BasePopup::OnDestroy();
}

void QuestionPopup::RemoveConfirmListeners() {
    if (confirmButton)
        confirmButton->OnClick().RemoveAll();
}

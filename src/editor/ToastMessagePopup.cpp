#include "editor/ToastMessagePopup.h"

#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PuzzleGame::MapTool {
namespace {

void ShowText(Engine::UI::Text* text, const std::string& value) {
    if (!text)
        return;
    text->GetObject()->SetActive(!value.empty());
    text->SetText(value);
}

void AddAndShow(Engine::Event<>& event, ToastMessagePopup::Action action,
                Engine::UI::Button* button) {
    if (action)
        event.Add(std::move(action));
    if (button)
        button->GetObject()->SetActive(!event.Empty());
}

}  // namespace

void ToastMessagePopup::Init(const std::string& title, const std::string& description,
                             Action confirm, Action refuse, Action abort) {
    ShowText(titleText, title);
    ShowText(descriptionText, description);
    AddAndShow(ConfirmAction, std::move(confirm), confirmButton);
    AddAndShow(RefuseAction, std::move(refuse), refuseButton);
    AddAndShow(AbortAction, std::move(abort), abortButton);
}

void ToastMessagePopup::OnEnable() {
    BasePopup::OnEnable();
    if (confirmButton && confirmHandle_ == 0)
        confirmHandle_ = confirmButton->OnClick().Add([this] { ConfirmAction.Invoke(); });
    if (refuseButton && refuseHandle_ == 0)
        refuseHandle_ = refuseButton->OnClick().Add([this] { RefuseAction.Invoke(); });
    if (abortButton && abortHandle_ == 0)
        abortHandle_ = abortButton->OnClick().Add([this] { AbortAction.Invoke(); });
}

void ToastMessagePopup::ClearActions() {
    ConfirmAction.RemoveAll();
    RefuseAction.RemoveAll();
    AbortAction.RemoveAll();
}

void ToastMessagePopup::RemoveButtonHooks() {
    if (confirmButton)
        confirmButton->OnClick().Remove(confirmHandle_);
    if (refuseButton)
        refuseButton->OnClick().Remove(refuseHandle_);
    if (abortButton)
        abortButton->OnClick().Remove(abortHandle_);
    confirmHandle_ = refuseHandle_ = abortHandle_ = 0;
}

void ToastMessagePopup::OnDisable() {
    BasePopup::OnDisable();
    RemoveButtonHooks();
    ClearActions();
}

void ToastMessagePopup::OnDestroy() {
    BasePopup::OnDestroy();
    RemoveButtonHooks();
    ClearActions();
}

}  // namespace PuzzleGame::MapTool

#include "screens/popups/FailPopup.h"

#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "screens/popups/PopupButtons.h"

void FailPopup::SetWording(const std::string& title, const std::string& message) {
    if (titleText)
        titleText->SetText(title);
    if (messageText)
        messageText->SetText(message);
}

void FailPopup::OnAfterOpen() {
    BasePopup::OnAfterOpen();
    if (timerRoutine == 0)
        timerRoutine = StartCoroutine(CloseAfterWait());
}

Engine::Routine FailPopup::CloseAfterWait() {
    co_await Engine::WaitSeconds(TIME_WAIT);
    timerRoutine = 0;
    Close();
}

void FailPopup::OnAfterClose() {
    SetInteractable(true);
    PopupButtons::Invoke(AfterCloseAction);
    if (contentObject)
        contentObject->Rect().scale = {1, 1};
}

void FailPopup::OnDisable() {
    // The routine stops with the object; a later opening must be able to start a new one.
    timerRoutine = 0;
    BasePopup::OnDisable();
}

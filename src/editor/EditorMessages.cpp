/*
 * Shows editor messages one at a time through a single shared popup. Show queues a message and
 * calls Update, which opens the front one if the popup is not active. Nothing here reacts to the
 * popup closing, so Update has to be called again for the rest of the queue to move.
 */
#include "editor/EditorMessages.h"

#include "editor/ToastMessagePopup.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"

namespace PuzzleGame::MapTool {

EditorMessages::Message EditorMessages::Notice(std::string title, std::string description) {
    Message notice;
    notice.title = std::move(title);
    notice.description = std::move(description);
    // An empty action, not a null one, so Open wraps it into a callback that closes the popup.
    notice.confirm = [] {};
    return notice;
}

void EditorMessages::Show(Message message) {
    waiting_.push_back(std::move(message));
    Update();
}

ToastMessagePopup* EditorMessages::Popup() const {
    if (!PopupController::IsLive())
        return nullptr;
    return dynamic_cast<ToastMessagePopup*>(
        PopupController::GetPopup(PopupType::Popup_MapTool_Toast_Message));
}

ToastMessagePopup* EditorMessages::Shown() const {
    // The token expires with the popup, so the raw pointer is handed out only while the popup
    // exists.
    return shownToken_.expired() ? nullptr : shown_;
}

bool EditorMessages::IsBusy() const {
    const ToastMessagePopup* shown = Shown();
    return !waiting_.empty() || (shown && shown->GetObject()->ActiveSelf());
}

std::optional<std::string> EditorMessages::ShownText() const {
    const ToastMessagePopup* shown = Shown();
    // A closing popup has no text to report, though IsBusy still counts it while it is active.
    if (!shown || !shown->GetObject()->ActiveSelf() || shown->IsClosing())
        return std::nullopt;
    std::string text = shown->titleText ? shown->titleText->GetText() : std::string();
    const std::string description =
        shown->descriptionText ? shown->descriptionText->GetText() : std::string();
    // Joins the two parts as "Saved: Level 3"; an empty title leaves out the colon.
    if (!description.empty())
        text += (text.empty() ? "" : ": ") + description;
    return text;
}

void EditorMessages::Update() {
    if (waiting_.empty())
        return;
    if (const ToastMessagePopup* shown = Shown(); shown && shown->GetObject()->ActiveSelf())
        return;  // open, or closing: the next one waits until it is gone
    // Taken off the queue before opening, so a message with no popup to show it is logged and
    // dropped, not retried.
    Message next = std::move(waiting_.front());
    waiting_.pop_front();
    Open(std::move(next));
}

void EditorMessages::Open(Message message) {
    ToastMessagePopup* popup = Popup();
    if (!popup) {
        Engine::Debug::LogError("System: no editor message popup for \"" + message.title + "\"");
        return;
    }
    // Wraps an action so that the popup starts closing before the action runs. A missing action
    // stays null, so Init can tell it from one that was given.
    const auto closingFirst = [popup](Action step) -> Action {
        if (!step)
            return nullptr;
        return [popup, step = std::move(step)] {
            popup->Close();
            step();
        };
    };
    popup->Init(message.title, message.description, closingFirst(std::move(message.confirm)),
                closingFirst(std::move(message.refuse)), closingFirst(std::move(message.abort)));
    popup->SetCaptions(message.confirmCaption, message.refuseCaption, message.abortCaption);
    popup->Open();
    shown_ = popup;
    shownToken_ = popup->Token();
}

}  // namespace PuzzleGame::MapTool

/*
 * Polls Escape each frame and either closes the open quit question, does nothing because another
 * popup is open, or asks. It keeps no state of its own: whether the question is open is read from
 * the popup controller's list.
 */
#include "screens/main/QuitQuestion.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/ui/EventSystem.h"
#include "playkit/popup/PopupController.h"
#include "screens/popups/QuestionPopup.h"

namespace {

// The open question of this scene, or nullptr.
BasePopup* OpenQuestion() {
    if (!PopupController::IsLive())
        return nullptr;
    const std::vector<PopupData>& open = PopupController::Instance()->OpenedAllPopups();
    const auto found = std::find_if(open.begin(), open.end(), [](const PopupData& data) {
        return data.popupType == PopupType::Popup_Question;
    });
    return found == open.end() ? nullptr : found->popup;
}

bool AnyPopupOpen() {
    return PopupController::IsLive() && !PopupController::Instance()->OpenedAllPopups().empty();
}

}  // namespace

void QuitQuestion::Update() {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (!events || !events->GetKeyDown("Escape"))
        return;
    // This test must precede AnyPopupOpen: the question is itself in the list of open popups, so
    // in the other order a second Escape would not close it.
    if (BasePopup* question = OpenQuestion()) {
        question->Close();
        return;
    }
    // With another popup open (the pack's), Escape asks nothing.
    if (!AnyPopupOpen())
        Ask();
}

void QuitQuestion::Ask() {
    auto* question =
        dynamic_cast<QuestionPopup*>(PopupController::GetPopup(PopupType::Popup_Question));
    if (!question)
        return;
    // The confirm action captures nothing, so it does not depend on this component still being
    // there when the player confirms.
    question->Ask(kQuestion, kConfirm, [] { Engine::Application::RequestQuit(); });
    question->Open();
}

/*
 * A message popup with up to three choices. Init sets the texts and adds the given actions to
 * events, and a button is shown only if its event has something to run. Clicks invoke the events,
 * and closing empties them, so Init has to be called for every message.
 */
#include "editor/ToastMessagePopup.h"

#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PuzzleGame::MapTool {
namespace {

void ShowText(Engine::UI::Text* text, const std::string& value) {
    if (!text)
        return;
    // An empty text hides its object instead of leaving a blank one.
    text->GetObject()->SetActive(!value.empty());
    text->SetText(value);
}

void AddAndShow(Engine::Event<>& event, ToastMessagePopup::Action action,
                Engine::UI::Button* button) {
    // Add appends, so the button's visibility follows all the event holds, not just this action.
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

// Every call sets all three captions, and an empty one falls back to the standard, so no wording
// from an earlier message remains.
void ToastMessagePopup::SetCaptions(const std::string& confirm, const std::string& refuse,
                                    const std::string& abort) {
    const auto caption = [](Engine::UI::Text* text, const std::string& wanted,
                            const char* standard) {
        if (text)
            text->SetText(wanted.empty() ? standard : wanted);
    };
    caption(confirmCaption, confirm, kConfirmCaption);
    caption(refuseCaption, refuse, kRefuseCaption);
    caption(abortCaption, abort, kAbortCaption);
}

void ToastMessagePopup::OnEnable() {
    BasePopup::OnEnable();
    // The hook calls the event, not a fixed action, so actions given after the popup is enabled
    // still run.
    Engine::UI::HookClick(hooks_, confirmButton, [this] { ConfirmAction.Invoke(); });
    Engine::UI::HookClick(hooks_, refuseButton, [this] { RefuseAction.Invoke(); });
    Engine::UI::HookClick(hooks_, abortButton, [this] { AbortAction.Invoke(); });
}

// A closed message forgets what its buttons were to do: the next one is given its own.
void ToastMessagePopup::OnDisable() {
    BasePopup::OnDisable();
    hooks_.RemoveAll();
    // Otherwise the next Init would add its actions to the old ones, and one click would run both.
    ConfirmAction.RemoveAll();
    RefuseAction.RemoveAll();
    AbortAction.RemoveAll();
}

}  // namespace PuzzleGame::MapTool

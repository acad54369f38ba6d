/*
 * Connects buttons to hooks that their owner may set, replace or leave empty.
 */
#include "screens/popups/PopupButtons.h"

#include "persistence/CommonText.h"
#include "platform/ui/Button.h"
#include "playkit/sound/SoundController.h"

namespace PopupButtons {

void AddClickHook(Engine::UI::Button* button, const std::function<void()>& hook) {
    if (!button)
        return;
    // The listener holds the hook's address, so the hook must stay in place until the listeners
    // are removed. The popups pass their own members.
    const std::function<void()>* source = &hook;
    button->OnClick().Add([source] {
        SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
        Invoke(*source);
    });
}

void RemoveListeners(Engine::UI::Button* button) {
    // Clears every listener on the button, including those added elsewhere.
    if (button)
        button->OnClick().RemoveAll();
}

void Invoke(const std::function<void()>& hook) {
    if (!hook)
        return;
    const std::function<void()> call = hook;
    call();
}

}  // namespace PopupButtons

/*
 * Keeps an on/off state, shows it through the checked content and runs a callback when it changes.
 * Presses are heard between enable and disable.
 */
#include "screens/settings/ToggleButton.h"

#include "persistence/CommonText.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "playkit/sound/SoundController.h"

void ToggleButton::Init(bool isOn, std::function<void()> turnOn, std::function<void()> turnOff,
                        bool isReverse) {
    // Swapping once here lets SetIsOn pick a callback by state alone, with no reverse flag to
    // store.
    if (isReverse)
        std::swap(turnOn, turnOff);
    onTurnOn = std::move(turnOn);
    onTurnOff = std::move(turnOff);
    _isOn = isOn;
    ShowState();
    Engine::Debug::Log("System: Init call");
}

void ToggleButton::SetIsOn(bool isOn) {
    _isOn = isOn;
    ShowState();
    // A callback may re-initialise this button, so each runs from a copy.
    const std::function<void()> callback = _isOn ? onTurnOn : onTurnOff;
    if (callback)
        callback();
}

void ToggleButton::OnEnable() {
    // A button wired after this point gets no handler until the next enable.
    if (!button)
        return;
    Engine::Debug::Log("System: Press Event Set");
    button->OnClick().Add([this] { OnPress(); });
}

void ToggleButton::OnDisable() {
    RemoveListeners();
}

void ToggleButton::OnDestroy() {
    RemoveListeners();
}

// Drops the button's other listeners too, not just this one's.
void ToggleButton::RemoveListeners() {
    if (button)
        button->OnClick().RemoveAll();
}

void ToggleButton::OnPress() {
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    SetIsOn(!_isOn);
}

void ToggleButton::ShowState() {
    if (checkedContentObject)
        checkedContentObject->SetActive(_isOn);
}

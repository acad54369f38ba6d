/*
 * Joins a button, a label and a value core into an on/off switch. A click asks the core for its
 * next step, and the change callback set in Init rewrites the label before calling
 * ValueChangedAction.
 */
#include "playkit/controls/BoolValueControl.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void BoolValueControl::Init(bool defaultValue) {
    Show(defaultValue);
    core.Init(defaultValue);
    // With two values, both directions are the same flip.
    core.NextStepAction = [](bool value, bool) { return !value; };
    core.PreviousStepAction = [](bool value, bool) { return !value; };
    core.ValueChangedAction = [this](bool value) {
        Show(value);
        InvokeCallback(ValueChangedAction, value);
    };
}

void BoolValueControl::Show(bool value) {
    if (stateText)
        stateText->SetText(value ? onStateString : offStateString);
}

void BoolValueControl::OnEnable() {
    Engine::UI::HookClick(hooks_, switchButton, [this] { core.NextStep(); });
}

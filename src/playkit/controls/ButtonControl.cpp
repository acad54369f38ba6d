/*
 * Forwards clicks on the wired button to ButtonClickAction while the component is enabled.
 */
#include "playkit/controls/ButtonControl.h"

#include "platform/ui/Button.h"
#include "playkit/controls/ValueControl.h"

void ButtonControl::OnEnable() {
    Engine::UI::HookClick(hooks_, actionButton, [this] { InvokeCallback(ButtonClickAction); });
}

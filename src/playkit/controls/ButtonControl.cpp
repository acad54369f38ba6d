#include "playkit/controls/ButtonControl.h"

#include "platform/ui/Button.h"
#include "playkit/controls/ValueControl.h"

void ButtonControl::OnEnable() {
    if (!actionButton || clickHandle_ != 0)
        return;
    clickHandle_ = actionButton->OnClick().Add([this] { InvokeCallback(ButtonClickAction); });
}

void ButtonControl::RemoveHooks() {
    if (actionButton)
        actionButton->OnClick().Remove(clickHandle_);
    clickHandle_ = 0;
}

void ButtonControl::OnDisable() {
    RemoveHooks();
}

void ButtonControl::OnDestroy() {
    RemoveHooks();
}

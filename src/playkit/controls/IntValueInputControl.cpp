#include "playkit/controls/IntValueInputControl.h"

#include <charconv>

#include "platform/ui/InputField.h"

std::optional<int> IntValueInputControl::ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

void IntValueInputControl::ShowValue(int value) {
    if (valueInput)
        valueInput->SetTextWithoutNotify(std::to_string(value));
}

void IntValueInputControl::OnEndEdit(const std::string& text) {
    if (const std::optional<int> typed = ParseInteger(text)) {
        SetValue(*typed);
    } else {
        ShowValue(Value());
    }
}

void IntValueInputControl::OnEnable() {
    IntValueControl::OnEnable();
    if (valueInput && endEditHandle_ == 0) {
        endEditHandle_ =
            valueInput->OnEndEdit().Add([this](const std::string& text) { OnEndEdit(text); });
    }
}

void IntValueInputControl::RemoveInputHook() {
    if (valueInput)
        valueInput->OnEndEdit().Remove(endEditHandle_);
    endEditHandle_ = 0;
}

void IntValueInputControl::OnDisable() {
    IntValueControl::OnDisable();
    RemoveInputHook();
}

void IntValueInputControl::OnDestroy() {
    IntValueControl::OnDestroy();
    RemoveInputHook();
}

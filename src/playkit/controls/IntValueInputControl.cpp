/*
 * Adds typing to the stepped integer control: an ended edit is parsed, then either set through the
 * core, bound policy included, or undone by showing the current value.
 */
#include "playkit/controls/IntValueInputControl.h"

#include <charconv>

#include "platform/ui/InputField.h"

std::optional<int> IntValueInputControl::ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parse stops at the first character it cannot use, so "12x" leaves a rest and fails; a
    // number too big for int sets the error.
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
    if (valueInput)
        hooks_.Add(valueInput->OnEndEdit(), [this](const std::string& text) { OnEndEdit(text); });
}

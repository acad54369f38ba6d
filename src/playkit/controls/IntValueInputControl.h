#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "playkit/controls/IntValueControl.h"

namespace Engine::UI {
class InputField;
}

// An integer control whose number is typed as well as stepped: the number shows in a text
// input, and ending an edit with an integer sets the value. Other text is ignored and the
// field shows the value again.
class IntValueInputControl : public IntValueControl {
public:
    // The whole text as a decimal integer (a leading '-' allowed); none for anything else.
    static std::optional<int> ParseInteger(std::string_view text);

    // Wired by the template.
    Engine::UI::InputField* valueInput = nullptr;

protected:
    void OnEnable() override;
    void ShowValue(int value) override;

private:
    void OnEndEdit(const std::string& text);
};

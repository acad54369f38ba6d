#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/EventHooks.h"
#include "playkit/controls/ValueControl.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

// A choice from a list of texts with next and previous buttons (one step a press), wrapping
// round at both ends. It shows and reports the chosen text, not its index; "-" shows while the
// list is empty, and an empty list reports nothing, having no text to report.
class ListValueControl : public Engine::Component {
public:
    static constexpr const char* kEmptyListText = "-";

    // The index brought into the list: past the end comes round from the start and before the
    // start from the end. 0 for an empty list.
    static int Wrap(int index, int count);

    // Shows the default's text and starts there, without reporting.
    void Init(int defaultValue, int step);
    void SetValue(int index) { core.SetValue(index); }
    int Value() const { return core.Value(); }
    // The text at the current index, or "-".
    std::string CurrentText() const;

    const std::vector<std::string>& Lists() const { return _lists; }
    // Replaces the texts and shows the one at the current index, without reporting.
    void SetLists(std::vector<std::string> lists);

    std::function<void(const std::string&)> ValueChangedAction;

    // Wired by the template.
    Engine::UI::Button* nextButton = nullptr;
    Engine::UI::Button* previousButton = nullptr;
    Engine::UI::Text* valueText = nullptr;

    ValueControl<int> core;

protected:
    void OnEnable() override;
    void OnDisable() override { hooks_.RemoveAll(); }

private:
    std::string TextAt(int index) const;
    void Show(int index);

    std::vector<std::string> _lists;
    Engine::EventHooks hooks_;
};

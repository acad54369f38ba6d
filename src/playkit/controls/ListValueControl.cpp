/*
 * Steps an index through a list of texts and turns it into text only to show or report it. The
 * core holds the index, Wrap is its out-of-range policy, and TextAt covers an index the list does
 * not have, as after SetLists brings a shorter list.
 */
#include "playkit/controls/ListValueControl.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

int ListValueControl::Wrap(int index, int count) {
    if (count <= 0)
        return 0;
    // A remainder rather than one count up or down, so that a jump of several laps set from
    // code lands in the list too; a single step gives the same.
    const int rest = index % count;
    // The remainder takes the sign of the index: with 3 texts, -4 leaves -1, which becomes 2.
    return rest < 0 ? rest + count : rest;
}

std::string ListValueControl::TextAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_lists.size()))
        return kEmptyListText;
    return _lists[index];
}

std::string ListValueControl::CurrentText() const {
    return TextAt(Value());
}

void ListValueControl::Show(int index) {
    if (valueText)
        valueText->SetText(TextAt(index));
}

void ListValueControl::Init(int defaultValue, int step) {
    // The core's Init stores its value without asking the policy, so the default is wrapped here.
    core.Init(Wrap(defaultValue, static_cast<int>(_lists.size())), step);
    Show(core.Value());
    core.NextStepAction = [](int index, int by) { return index + by; };
    core.PreviousStepAction = [](int index, int by) { return index - by; };
    core.OutOfBoundAction = [this](int index) {
        return Wrap(index, static_cast<int>(_lists.size()));
    };
    core.ValueChangedAction = [this](int index) {
        Show(index);
        if (!_lists.empty())
            InvokeCallback(ValueChangedAction, TextAt(index));
    };
}

void ListValueControl::SetLists(std::vector<std::string> lists) {
    _lists = std::move(lists);
    Show(Value());
}

void ListValueControl::OnEnable() {
    Engine::UI::HookClick(hooks_, nextButton, [this] { core.NextStep(); });
    Engine::UI::HookClick(hooks_, previousButton, [this] { core.PreviousStep(); });
}

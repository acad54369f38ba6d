/*
 * A quest row keeps its own copy of one quest and reports changes through callbacks. Init binds it
 * to an index and Show then fills it; both write to the widgets without notifying, so showing a
 * quest is not taken for an edit. User edits of type and quantity both go through Store, which
 * passes on only real changes.
 */
#include "editor/QuestElement.h"

#include "adventure/data/Convert.h"
#include "editor/EditorTheme.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "playkit/controls/IntValueInputControl.h"
#include "playkit/controls/ValueControl.h"

namespace PuzzleGame::MapTool {

// Runs again whenever the row is reused, replacing the index and both callbacks. currentData keeps
// its old value until Show.
void QuestElement::Init(int index, const std::vector<std::string>& options,
                        std::function<void(int)> onRemove,
                        std::function<void(int, QuestData)> onUpdate) {
    currentDataIndex = index;
    RemoveAction = std::move(onRemove);
    UpdateAction = std::move(onUpdate);
    if (typeDropdown)
        typeDropdown->SetOptions(options);
    if (quantityInput)
        quantityInput->SetTextWithoutNotify("0");
}

void QuestElement::Show(const QuestData& quest) {
    // Set first, because ShowTypeImage reads it.
    currentData = quest;
    if (typeDropdown) {
        typeDropdown->SetValueWithoutNotify(
            Convert::QuestType::GetQuestOptionIndexFrom(quest.targetIndex));
    }
    if (quantityInput)
        quantityInput->SetTextWithoutNotify(std::to_string(quest.requireCount));
    ShowTypeImage();
}

void QuestElement::ShowTypeImage() {
    if (!typeImage)
        return;
    // Score is recognised by its converted type index, as targetIndex holds that and not the
    // drop-down's option index.
    const bool score = currentData.targetIndex == Convert::QuestType::GetQuestTypeIndexFrom(
                                                      Convert::QuestType::QUEST_OPTION_INDEX_SCORE);
    typeImage->GetObject()->SetActive(!score);
    // Target indexes count colours from 0 and brushes from 1, so target 0 shows brush 1.
    if (!score)
        typeImage->SetSprite(BrushSprite(currentData.targetIndex + 1));
}

void QuestElement::Store(QuestData quest) {
    // Ending an edit without a change, or choosing the same type again, makes no callback.
    if (quest == currentData)
        return;
    currentData = quest;
    ShowTypeImage();
    InvokeCallback(UpdateAction, currentDataIndex, currentData);
}

void QuestElement::OnTypeChosen(int option) {
    QuestData quest = currentData;
    quest.targetIndex = Convert::QuestType::GetQuestTypeIndexFrom(option);
    Store(quest);
}

void QuestElement::OnQuantityEdited(const std::string& text) {
    // Empty when the text is no integer. With a count of 12, both "abc" and "0" put "12" back in
    // the field.
    const std::optional<int> count = IntValueInputControl::ParseInteger(text);
    if (!count || *count < kLeastCount) {
        // Not a count: the count stays, and so does what the field shows of it.
        if (quantityInput)
            quantityInput->SetTextWithoutNotify(std::to_string(currentData.requireCount));
        return;
    }
    QuestData quest = currentData;
    quest.requireCount = *count;
    Store(quest);
}

void QuestElement::OnEnable() {
    // Hooked at each enable and removed at each disable, so an edit is never handled twice.
    if (typeDropdown)
        hooks_.Add(typeDropdown->OnValueChanged(), [this](int option) { OnTypeChosen(option); });
    if (quantityInput) {
        hooks_.Add(quantityInput->OnEndEdit(),
                   [this](const std::string& text) { OnQuantityEdited(text); });
    }
    // The index is read at the click, so a row bound anew removes its present quest.
    Engine::UI::HookClick(hooks_, removeButton,
                          [this] { InvokeCallback(RemoveAction, currentDataIndex); });
}

}  // namespace PuzzleGame::MapTool

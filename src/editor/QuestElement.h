#pragma once
#include <functional>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "platform/Component.h"
#include "platform/EventHooks.h"

namespace Engine::UI {
class Button;
class Dropdown;
class Image;
class InputField;
}  // namespace Engine::UI

namespace PuzzleGame::MapTool {

// One quest row: the quest type (a brick colour or Score), the quantity and a remove button.
class QuestElement : public Engine::Component {
public:
    // A quest of no bricks or no score would be met before the first move.
    static constexpr int kLeastCount = 1;

    // Binds the row to quest `index`, fills the options and shows quantity "0".
    void Init(int index, const std::vector<std::string>& options, std::function<void(int)> onRemove,
              std::function<void(int, QuestData)> onUpdate);
    // Shows the quest: its option and its quantity.
    void Show(const QuestData& quest);

    int currentDataIndex = -1;
    QuestData currentData;
    std::function<void(int)> RemoveAction;
    std::function<void(int, QuestData)> UpdateAction;

    // Wired by the template.
    Engine::UI::Dropdown* typeDropdown = nullptr;
    Engine::UI::InputField* quantityInput = nullptr;
    Engine::UI::Button* removeButton = nullptr;
    Engine::UI::Image* typeImage = nullptr;

    // What the row does when its option is chosen and when an edit of its quantity ends; a
    // quantity below kLeastCount, or not a number, is refused.
    void OnTypeChosen(int option);
    void OnQuantityEdited(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override { hooks_.RemoveAll(); }

private:
    void ShowTypeImage();
    void Store(QuestData quest);

    Engine::EventHooks hooks_;
};

}  // namespace PuzzleGame::MapTool

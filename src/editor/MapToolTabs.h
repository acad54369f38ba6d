#pragma once
#include <string>
#include <vector>

#include "editor/TapMenuElement.h"
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"
#include "platform/ui/PointerEvents.h"

namespace Engine::UI {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine::UI

namespace PuzzleGame::MapTool {

class BrushElement;
class MapToolController;
class QuestElement;

// The brushes: empty cell, hole (Pack mode only), then one per theme brick colour, and the
// info image of the current brush.
class BrushTapMenu : public TapMenuElement {
public:
    static constexpr const char* kKey = "Brush";

    void Init() override;
    void Refresh() override;
    // What a brush button and the digit keys do.
    void SelectBrush(int brush);

    // Wired by the scene: the empty and hole brushes, the parent and maker of the colour ones.
    MapToolController* controller = nullptr;
    std::vector<BrushElement*> brushElements;
    Engine::Object* brushParent = nullptr;
    Engine::Template brushTemplate;
    Engine::UI::Image* infoImage = nullptr;

private:
    void ShowCurrentBrush();
};

// The file operations: clear the grid, switch the mode, save, load, undo and redo, and start a
// new pack under the key typed beside its button.
class FileTapMenu : public TapMenuElement {
public:
    static constexpr const char* kKey = "File";

    void Refresh() override;
    // What the save button and Ctrl+S do: save, then read every file again.
    void Save();

    MapToolController* controller = nullptr;
    Engine::UI::Text* modeText = nullptr;
    Engine::UI::Button* setEmptyButton = nullptr;
    Engine::UI::Button* modeButton = nullptr;
    Engine::UI::Button* saveButton = nullptr;
    Engine::UI::Button* loadButton = nullptr;
    Engine::UI::Button* undoButton = nullptr;
    Engine::UI::Button* redoButton = nullptr;
    Engine::UI::InputField* newPackInput = nullptr;
    Engine::UI::Button* newPackButton = nullptr;

protected:
    void OnEnable() override;
};

// The quests of the edited record, one row each; when there are more than fit, the rows scroll
// by the wheel over them, and a new quest scrolls into view.
class QuestTapMenu : public TapMenuElement {
public:
    static constexpr const char* kKey = "Quest";
    static constexpr const char* kScoreOption = "Score";
    static constexpr int kRowsInView = 3;
    static constexpr float kRowHeight = 86;

    // The drop-down's texts: one per theme brick colour, then "Score".
    static std::vector<std::string> QuestOptions();
    // Their images: each colour's brick, none for Score.
    static std::vector<std::string> QuestOptionImages();

    void Init() override;
    void Refresh() override;
    // Brings the rows `lines` further down into view (negative: up).
    void ScrollRows(int lines);
    int FirstRowInView() const { return firstRow_; }

    MapToolController* controller = nullptr;
    std::vector<QuestElement*> rows;
    Engine::Object* rowParent = nullptr;
    Engine::Template rowTemplate;
    Engine::UI::Button* addButton = nullptr;
    Engine::UI::Button* removeButton = nullptr;

protected:
    void OnEnable() override;

private:
    void PlaceRows();

    std::vector<std::string> options_;
    std::vector<std::string> optionImages_;
    int firstRow_ = 0;
};

// The rows' area: the wheel over it scrolls the quest rows.
class QuestRowsScroller : public Engine::Component, public Engine::UI::IScrollHandler {
public:
    QuestTapMenu* tab = nullptr;
    void OnScroll(const Engine::UI::PointerEventData& data) override;
};

}  // namespace PuzzleGame::MapTool

#pragma once
#include <string>
#include <vector>

#include "editor/TapMenuElement.h"
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

namespace Engine::UI {
class Button;
class Image;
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

// The file operations: clear the grid, switch the mode, save, load.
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

protected:
    void OnEnable() override;
};

// The quests of the edited record, one row each.
class QuestTapMenu : public TapMenuElement {
public:
    static constexpr const char* kKey = "Quest";
    static constexpr const char* kScoreOption = "Score";

    // The drop-down's texts: one per theme brick colour, then "Score".
    static std::vector<std::string> QuestOptions();

    void Init() override;
    void Refresh() override;

    MapToolController* controller = nullptr;
    std::vector<QuestElement*> rows;
    Engine::Object* rowParent = nullptr;
    Engine::Template rowTemplate;
    Engine::UI::Button* addButton = nullptr;
    Engine::UI::Button* removeButton = nullptr;

protected:
    void OnEnable() override;

private:
    std::vector<std::string> options_;
};

}  // namespace PuzzleGame::MapTool

#pragma once
#include <string>

#include "platform/Component.h"

namespace PuzzleGame::MapTool {

class BrushTapMenu;
class EditorMessages;
class FileTapMenu;
class TapMenuControl;

// The editor's keys at a desk, each doing what its button does: a digit picks a brush (1 to 9
// the colours, 0 the empty cell, "-" the hole), Tab moves to the next tab, Ctrl+S saves,
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo. Keys typed into a text field stay there, and
// none acts behind an open message.
class MapToolKeyboard : public Engine::Component {
public:
    static constexpr const char* kHoleBrushKey = "-";

    TapMenuControl* tapMenu = nullptr;
    BrushTapMenu* brushTab = nullptr;
    FileTapMenu* fileTab = nullptr;
    EditorMessages* messages = nullptr;

protected:
    void Update() override;

private:
    void PickBrush(int brush) const;
    void ControlKey(const std::string& key, bool shift) const;
};

}  // namespace PuzzleGame::MapTool

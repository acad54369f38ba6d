#include "editor/EditorTheme.h"

#include "core/theme/ThemeController.h"

namespace PuzzleGame::MapTool {
namespace {

const Gameplay::ThemePreset& Theme() {
    return Gameplay::ThemeController::Instance()->CurrentTheme();
}

}  // namespace

int BrickColorCount() {
    return static_cast<int>(Theme().brickColorSprites.size());
}

std::string BrushSprite(int brush) {
    if (brush < 0)
        return kHoleSprite;
    if (brush == 0)
        return kEmptyCellSprite;
    // The icon, not the board brick: a theme that marks its colours with symbols shows them here.
    const auto sprite = Theme().GetIconSprite(brush - 1);
    return sprite ? sprite->name : kEmptyCellSprite;
}

}  // namespace PuzzleGame::MapTool

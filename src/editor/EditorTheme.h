#pragma once
#include <string>

namespace PuzzleGame::MapTool {

// What the editor draws cells and brushes with, from the current colour theme.
inline constexpr const char* kHoleSprite = "UI_Ring";
inline constexpr const char* kEmptyCellSprite = "Cell_Empty";

// The theme's number of brick colours: the colour brushes and quest colours.
int BrickColorCount();
// The image of a brush: the hole's, the empty cell's, or the theme's icon of colour n - 1.
std::string BrushSprite(int brush);

}  // namespace PuzzleGame::MapTool

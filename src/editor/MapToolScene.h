#pragma once
#include "platform/Scene.h"

namespace PuzzleGame::MapTool {

inline constexpr const char* kMapToolSceneName = "Map Tool";

// Builds the editor screen over the asset data folder: the value controls, the grid, the tab
// menu with its Brush, File and Quest panels, and the popup canvas with the editor's message.
// The pack keys are the tuning's pack periods' and those of the pack files found.
void BuildMapToolScene(Engine::Scene& scene);

}  // namespace PuzzleGame::MapTool

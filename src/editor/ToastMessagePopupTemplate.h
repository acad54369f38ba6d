#pragma once
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

namespace PuzzleGame::MapTool {

// The editor's message popup: a title, a description, and the buttons "confirmButton" (Yes),
// "refuseButton" (No) and "abortButton" (Cancel).
Engine::Template MakeToastMessagePopupTemplate();

}  // namespace PuzzleGame::MapTool

#pragma once
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"

// What the automation driver reads off the level editor and how it paints on it.
namespace App::EditorView {

// The editor's state: mode, width, height, pack, level, brush, hardMode, difficulty,
// maxHiddenCount, quests, dirty, tileCount, and grid (the used height x width part of the
// working grid, mapData order: row 0, the bottom row on screen, first). Null when the editor is
// not open.
Engine::Json State();

// `{"cmd":"paint","x":X,"y":Y,"button":"primary"|"secondary"}`: a press and release of that
// mouse button on the shown cell (x, y), through the pointer path, and the frame that delivers
// them. Throws a CommandError when the editor is not open or the cell is not shown.
void Paint(Engine::World& world, Engine::UI::EventSystem& events, const Engine::Json& command);

}  // namespace App::EditorView

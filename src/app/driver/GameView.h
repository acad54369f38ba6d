#pragma once
#include <string>
#include <vector>

#include "core/Coords.h"
#include "platform/Json.h"
#include "platform/World.h"

namespace PuzzleGame::Gameplay {
class FigureController;
namespace PuzzleViredOdeza {
class BlockPuzzleController;
}
}  // namespace PuzzleGame::Gameplay

namespace Engine::UI {
class Button;
class Dropdown;
class InputField;
}  // namespace Engine::UI

// What the automation driver reads off the running game, in the protocol's JSON shapes.
namespace App::GameView {

// The game of either mode: both play the same board and tray.
using BoardGame = PuzzleGame::Gameplay::PuzzleViredOdeza::BlockPuzzleController;
using PuzzleGame::Gameplay::FigureController;
using PuzzleGame::Gameplay::Vector2Int;

// The game of the in-game scene; nullptr when there is none.
BoardGame* CurrentBoardGame();

// 8 rows of 8 brick numbers, top row first, column 0 first; 0 = empty.
Engine::Json Board(const BoardGame& game);
// One entry per tray slot: null when empty, else slot, shape, rotation, number, numbers, cells
// and screen (where the figure shows now, [x, y, w, h] in screen points, top-left origin).
Engine::Json Tray(const BoardGame& game);
// Every board cell's screen rectangle, {"x", "y", "rect": [x, y, w, h]}, in board order (the
// bottom row first, each from the left).
Engine::Json CellScreens(const BoardGame& game);
// The drop preview: highlighted empty cells and recoloured bricks with their colour now.
Engine::Json Highlight(const BoardGame& game);
// The open popups in opening order: {"type", "name"}.
Engine::Json Popups();
// Names of the buttons that are visible and interactable now, in hierarchy order.
Engine::Json Buttons(Engine::World& world);
// The same buttons' screen rectangles by name, [x, y, w, h]: where a finger would tap them.
Engine::Json ButtonScreens(Engine::World& world);
// Every text on screen as the player reads it (active, not empty), in the scenes' tree order.
Engine::Json Texts(Engine::World& world);
// What the main scene shows of the adventure: {"adventure", "comingSoon", "remainTime",
// "redAlert", "newAlert"} (the booleans: shown on screen); null outside the main scene.
Engine::Json MainScreen(Engine::World& world);
// The texts on screen now, empty ones too, in hierarchy order: {"path", "text"}, the path the
// object's name and its parents' above it, "Canvas/Top Bar/Score Text".
Engine::Json TextsWithPaths(Engine::World& world);
// The visible, interactable button of that name; nullptr when none. A name may be a path of
// names, "widthControl/increaseButton": the button's object and, above it, its parents'.
Engine::UI::Button* FindButton(Engine::World& world, const std::string& name);
// The drop-down and the text field at that path a hand could reach now, or nullptr.
Engine::UI::Dropdown* FindDropdown(Engine::World& world, const std::string& path);
Engine::UI::InputField* FindInputField(Engine::World& world, const std::string& path);

}  // namespace App::GameView

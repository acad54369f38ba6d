#pragma once
#include <string>
#include <vector>

#include "core/Coords.h"
#include "platform/Json.h"
#include "platform/World.h"

namespace PuzzleGame::Gameplay {
class FigureController;
namespace PuzzleViredOdeza {
class GameControllerViredOdeza;
}
}  // namespace PuzzleGame::Gameplay

namespace Engine::UI {
class Button;
}

// What the automation driver reads off the running game, in the protocol's JSON shapes.
namespace App::GameView {

using ClassicGame = PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza;
using PuzzleGame::Gameplay::FigureController;
using PuzzleGame::Gameplay::Vector2Int;

// The classic game of the in-game scene; nullptr when there is none.
ClassicGame* CurrentClassicGame();

// 8 rows of 8 brick numbers, top row first, column 0 first; 0 = empty.
Engine::Json Board(const ClassicGame& game);
// One entry per tray slot: null when empty, else slot, shape, rotation, number, numbers, cells.
Engine::Json Tray(const ClassicGame& game);
// The drop preview: highlighted empty cells and recoloured bricks with their colour now.
Engine::Json Highlight(const ClassicGame& game);
// The open popups in opening order: {"type", "name"}.
Engine::Json Popups();
// Names of the buttons that are visible and interactable now, in hierarchy order.
Engine::Json Buttons(Engine::World& world);
// The visible, interactable button of that name; nullptr when none. A name may be a path of
// names, "widthControl/increaseButton": the button's object and, above it, its parents'.
Engine::UI::Button* FindButton(Engine::World& world, const std::string& name);

}  // namespace App::GameView

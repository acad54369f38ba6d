#pragma once
#include "platform/Scene.h"

// The templates of the classic board's own parts (the score toasts and line-clear flashes are the
// HUD's). What the game relies on is their structure: the components and the children.
namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicPrefabs {

// A cell's size; board and figure bricks are this size, a figure box four times it.
inline constexpr float kCellSize = 116;

// A numbered brick: image and number label.
Engine::Template Brick();
// An empty background cell with its highlight child.
Engine::Template EmptyCell();
// The coin that pops up where a figure earned one and flies to the coin count.
Engine::Template CoinEffect();

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicPrefabs

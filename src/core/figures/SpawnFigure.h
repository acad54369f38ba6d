#pragma once
#include "core/bricks/BrickTemplate.h"
#include "core/figures/FigureController.h"

namespace PuzzleGame::Gameplay {

// Builds raw shape `figureIndex` on the figure: one numbered brick per cell, in brick order,
// laid out a quarter of the figure box apart around its centre, all of number `brickNumber`,
// then turns the figure to `rotation` degrees and fits it in its tray slot. The figure's cached
// colour becomes the brick colour of that number.
void SpawnFigure(FigureController& figure, const BrickTemplate& brickTemplate, int figureIndex,
                 float rotation, int brickNumber);

}  // namespace PuzzleGame::Gameplay

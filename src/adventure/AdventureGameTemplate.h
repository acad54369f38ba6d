#pragma once
#include "classic/ClassicGameTemplate.h"
#include "platform/Scene.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// An adventure level as the in-game scene creates it from the adventure preset, and as the
// tests build it: the adventure controller (named after the game id, "ViredOdeza_Adventure")
// on the block puzzle's board, tray and effect layers. Instantiate it under a canvas.
Engine::Template AdventureGameTemplate(ClassicEffects effects = ClassicEffects::Shown);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

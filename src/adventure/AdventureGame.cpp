/*
 * Looks for the adventure interface with a run-time cast, which also gives nullptr for a null
 * controller.
 */
#include "adventure/AdventureGame.h"

#include "core/BaseGameController.h"

IAdventureGame* AdventureGameOf(PuzzleGame::Gameplay::BaseGameController* controller) {
    return dynamic_cast<IAdventureGame*>(controller);
}

/*
 * Wraps the building of an adventure level in a template that carries the game id. The callback
 * captures the effects by value, because it may run after this function has returned.
 */
#include "adventure/AdventureGameTemplate.h"

#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

Engine::Template AdventureGameTemplate(ClassicEffects effects) {
    return {UserProgress::kAdventureGameId, [effects](Engine::Object& root) {
                BuildBlockPuzzle(root, *root.AddComponent<GameControllerViredOdeza_Adventure>(),
                                 effects);
            }};
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

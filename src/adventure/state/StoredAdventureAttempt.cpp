/*
 * Resets the stored adventure state and saves it, unless there is none or its game is already
 * over.
 */
#include "adventure/state/StoredAdventureAttempt.h"

#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "persistence/UserProgress.h"

namespace PuzzleGame {

void EndStoredAdventureAttempt() {
    UserProgress& progress = UserProgress::Current();
    const auto state =
        progress.GetGameState<Gameplay::PuzzleViredOdeza::GameStateViredOdeza_Adventure>(
            UserProgress::kAdventureGameId);
    if (!state || state->IsGameOver())
        return;
    // Comes before the save, which is given only the game id.
    state->Reset();
    progress.SaveGameState(UserProgress::kAdventureGameId);
}

}  // namespace PuzzleGame

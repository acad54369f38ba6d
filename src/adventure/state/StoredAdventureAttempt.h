#pragma once

namespace PuzzleGame {

// The saved adventure attempt no longer belongs to the player's pack (a new period made another
// pack live): it is marked over and written, so no level of the new pack opens on its board.
void EndStoredAdventureAttempt();

}  // namespace PuzzleGame

#pragma once

namespace PuzzleGame {

// What a level asks of the player, derived from its quest list.
enum class QuestType { None = 0, Score = 1, Collect = 2 };

}  // namespace PuzzleGame

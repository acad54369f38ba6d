#pragma once

// The arithmetic of a move's points, shared by the model of a game and the modes' rules.
namespace PuzzleGame::Gameplay::MoveScoring {

// a + b held within the int range: scores, counts and combos read from a stored game may sit at
// the limit, and one more clear must not wrap them round.
int Add(int a, int b);

// The classic points for clearing `lineCount` lines with `comboBefore` the combo before this
// clear: ten per line, doubled from two lines on, times the combo plus one; at most the largest
// int.
int ClassicLinePoints(int lineCount, int comboBefore);

// The classic all-clear bonus needs more than four lines removed earlier in the game and an
// empty board after the clear.
bool EarnsClassicAllClearBonus(int removedLineBefore, int blockCount);

// The adventure's flat points for clearing `lineCount` lines: ten per line, doubled from two
// lines on.
int AdventureLinePoints(int lineCount);

}  // namespace PuzzleGame::Gameplay::MoveScoring

#pragma once
#include <string>

// The classic scoring rules, apart from the board they are applied to.
namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring {

// a + b held within the int range (MoveScoring::Add).
int Add(int a, int b);

// Points for clearing `lineCount` lines with `comboBefore` the combo before this clear
// (MoveScoring::ClassicLinePoints).
int LineClearPoints(int lineCount, int comboBefore);

// The sound of a clear that leaves the combo at `combo`: "Crush Line" up to 1, then "Combo1"
// for 2 up to "Combo8" for 9 and more.
std::string LineClearSoundName(int combo);

// The sound of a combo set by hand: "Combo" followed by combo - 1, kept within 1 .. 8.
std::string ComboSoundName(int combo);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicScoring

#pragma once
#include "platform/Math.h"
#include "platform/Scene.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The layout of the classic game on the 1080 x 1920 reference screen, in canvas units, centred
// on the screen's middle.
struct ClassicLayout {
    static constexpr int kSlotCount = 3;
    static constexpr float kCellSize = 116;
    static constexpr float kBoardSide = 8 * kCellSize;
    static constexpr float kFigureBox =
        4 * kCellSize;  // figure bricks lie a quarter of the box apart
    static constexpr Engine::Vec2 kBoardPosition{0, 180};
    static constexpr Engine::Vec2 kTrayPosition{0, -600};
    static constexpr float kSlotSpacing = 330;
    // Figures wait in the tray at 0.65 of the board's size, so that a brick there is still about
    // 37 points on a phone-sized window (easy to read and to grab), and a figure of four bricks
    // fills its slot (the line of five is shrunk to fit it); a held figure grows to the board's
    // size.
    static constexpr float kTrayScale = 0.65f;
    static constexpr float kVerticalOffset = 220;  // a held figure floats this far above the finger
    static constexpr float kCoinProbability = 0.05f;

    static constexpr float BoardBottom() { return kBoardPosition.y - kBoardSide / 2; }
    static constexpr float TrayTop() { return kTrayPosition.y + kFigureBox * kTrayScale / 2; }
};

// Whether the game shows its visual effects (line-clear flashes, score toasts, coin effects).
// They change nothing in the rules, so a run that draws nothing can leave them out.
enum class ClassicEffects { Shown, LeftOut };

// The classic game as the in-game scene creates it from the classic preset, and as the
// simulator and the tests build it: the controller (named after the game id, "ViredOdeza")
// with its 8 x 8 board, its tray of three figure slots with their tutorial ghosts, and the
// layers of line-clear flashes and score toasts. Instantiate it under a canvas.
Engine::Template ClassicGameTemplate(ClassicEffects effects = ClassicEffects::Shown);

class BlockPuzzleController;

// What every block-puzzle game is made of, for a controller already on `root`: the field
// animation, the board with its block-sequence animator, the tray of three slots, the layers of
// flashes and toasts, and the templates of its bricks and effects.
void BuildBlockPuzzle(Engine::Object& root, BlockPuzzleController& controller,
                      ClassicEffects effects);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

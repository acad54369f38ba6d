#pragma once
#include "platform/Math.h"
#include "platform/Scene.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The layout of the classic game on the 1080 x 1920 reference screen, in canvas units, centred
// on the screen's middle.
struct ClassicLayout {
    static constexpr int kSlotCount = 3;
    static constexpr Engine::Vec2 kBoardPosition{0, 180};
    static constexpr Engine::Vec2 kTrayPosition{0, -560};
    static constexpr float kSlotSpacing = 330;
    static constexpr float kTrayScale = 0.5f;       // figures wait in the tray at half size
    static constexpr float kVerticalOffset = 220;   // a held figure floats this far above the finger
    static constexpr float kCoinProbability = 0.05f;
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
void BuildBlockPuzzle(Engine::Object& root, BlockPuzzleController& controller, ClassicEffects effects);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

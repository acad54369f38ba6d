#pragma once
#include <array>

#include "platform/Math.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/art/SymbolArt.h"

namespace Engine::Art {

// The thirteen brick colours of the default look, in colour-index order.
const std::array<Color, 13>& BrickPalette();

// A glossy, bevelled, rounded brick of the given colour; `size` pixels square.
Sprite MakeBrick(Color color, int size = 128);
// The same brick with a symbol in `mark` in the middle of its face, at the size a brick's label
// shows it: the icon of a brick colour in a theme that marks its colours.
Sprite MakeMarkedBrick(Color color, Symbol symbol, Color mark, int size = 128);
// A dark, recessed empty board cell; a field colour tints it.
Sprite MakeEmptyCell(int size = 128);
// The glowing square laid over cells of the drop preview; white, for the highlight tint.
Sprite MakeCellHighlight(int size = 128);
// The see-through brick of the tutorial demonstration.
Sprite MakeGhostBrick(int size = 128);

}  // namespace Engine::Art

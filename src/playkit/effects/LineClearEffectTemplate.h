#pragma once
#include "platform/Scene.h"

// The flash of a cleared line: an upright beam over one board column (turned for a row) with
// a burst of chips in the line's colour; it frees itself for its pool when the flash ends.
Engine::Template MakeLineClearEffectTemplate(int cellsPerLine = 8);

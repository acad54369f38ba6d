#pragma once
#include "platform/art/Bitmap.h"

namespace Engine::Art {

// The game's icon for the desktop's menus: a corner of the board on a rounded dark tile, with a
// few bricks of the default palette on it. `size` pixels square, transparent outside the tile.
Bitmap MakeAppIcon(int size);

}  // namespace Engine::Art

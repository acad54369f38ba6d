#pragma once
#include "platform/art/AssetLibrary.h"
#include "platform/art/Bitmap.h"

namespace Engine::Art {

// The parts of a sprite, in pixels from each edge, that a sliced image keeps at their size.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    Bitmap image;
    SpriteBorder border;
};

// Sprites by name, each drawn by a function the first time it is wanted.
class SpriteLibrary : public AssetLibrary<Sprite> {
public:
    // The process's library, which the renderer draws from; it starts with the default art.
    static SpriteLibrary& Shared();
};

}  // namespace Engine::Art

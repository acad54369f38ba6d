#pragma once
#include "platform/art/SpriteLibrary.h"

namespace Engine::Art {

// White effect sprites, tinted and usually drawn additively where used.
Sprite MakeLineFlash(int width = 64, int height = 512);  // a glowing beam along a cleared line
Sprite MakeGlow(int size = 128);                         // a round soft glow
Sprite MakeSoftParticle(int size = 32);                  // a soft round dot
Sprite MakeSparkle(int size = 64);                       // a four-pointed sparkle
Sprite MakeShard(int size = 32);                         // a small rounded square chip

}  // namespace Engine::Art

#pragma once
#include "platform/Math.h"
#include "platform/art/SpriteLibrary.h"

namespace Engine::Art {

// White, sliceable interface pieces, tinted where used.
Sprite MakeRounded(int size = 64, int radius = 24);  // a plain rounded rectangle
Sprite MakePanel(int size = 128);                    // a dialog panel
Sprite MakeButton(int size = 128);                   // a raised button with a lip below
Sprite MakeRoundButton(int size = 128);              // the same, round
Sprite MakeField(int size = 96);                     // a sunken text box or list field
Sprite MakeBoard(int size = 128);                    // the deep, rimmed tray of the game board
Sprite MakeSoftShadow(int size = 128);               // a blurred shadow to put under panels
Sprite MakeSoftGlow(int size = 128);                 // the same in white, a glow to tint
Sprite MakeRing(int size = 256);                     // a ring (countdown circles)
Sprite MakeKnob(int size = 96);                      // a toggle or slider knob
// A vertical gradient, stretched over the whole screen as a background.
Sprite MakeBackground(Color top, Color bottom, int height = 256);

}  // namespace Engine::Art

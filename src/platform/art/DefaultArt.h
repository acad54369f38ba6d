#pragma once
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/art/SpriteLibrary.h"

namespace Engine::Art {

// Registers every sprite our code draws, by name:
//   "Brick_0" ... "Brick_12" (the palette's colours), "Brick" (white, for tints), "Brick_Ghost",
//   "Cell_Empty", "Cell_Highlight", "Hand_Point", "Coin",
//   "Icon_Settings", "Icon_Home", "Icon_Replay", "Icon_Music", "Icon_MusicOff", "Icon_Sound",
//   "Icon_SoundOff", "Icon_Close", "Icon_Check", "Icon_Crown", "Icon_Star", "Icon_ChevronDown",
//   "Icon_Play", "Icon_Pause", "Symbol_Circle" ... "Symbol_Leaf" (SymbolArt.h),
//   "Effect_LineFlash", "Effect_Glow", "Particle_Soft", "Particle_Sparkle", "Particle_Shard",
//   "UI_Rounded", "UI_Panel", "UI_Button", "UI_RoundButton", "UI_Field", "UI_Shadow", "UI_Ring",
//   "UI_Knob", "Background_Default".
// (The digits "Digit_0" ... "Digit_9" come from the font and are added by the renderer.)
// Sprites are drawn the first time they are used.
void RegisterDefaultArt(SpriteLibrary& library);

// Bricks in the given colours, named `prefix` followed by the colour index ("Brick_0", or a
// theme's own "brick/0" ...): for a theme whose colours are not the default palette.
void RegisterBrickSet(SpriteLibrary& library, const std::string& prefix,
                      std::span<const Color> colours);

// The name of the brick sprite of a colour index of the default palette.
std::string BrickSpriteName(int colorIndex);

// Sprite that the renderer stretches for rounded rectangles, and its corner radius in pixels.
inline constexpr const char* kRoundedSprite = "UI_Rounded";
inline constexpr int kRoundedSpriteRadius = 24;

}  // namespace Engine::Art

#pragma once
#include "platform/art/SpriteLibrary.h"

namespace Engine::Sdl {

// Registers the sprites drawn from the font: "Digit_0" ... "Digit_9", the bold digits that
// texts show inline through "<sprite=N>" (the combo counter). Made on first use; a digit the
// font cannot give is an empty sprite.
void RegisterFontArt(Art::SpriteLibrary& library);

}  // namespace Engine::Sdl

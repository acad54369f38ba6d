#pragma once
#include <SDL.h>

#include "platform/art/Bitmap.h"

namespace Engine::Sdl {

// A surface holding the bitmap's pixels (a window icon); owned by the caller.
SDL_Surface* SurfaceFrom(const Art::Bitmap& bitmap);

}  // namespace Engine::Sdl

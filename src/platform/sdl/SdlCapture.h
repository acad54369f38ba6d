#pragma once
#include <SDL.h>

#include "platform/art/Bitmap.h"

namespace Engine::Sdl {

// What the renderer's target shows now, as an opaque RGBA bitmap; empty when it cannot be read.
Art::Bitmap ReadPixels(SDL_Renderer* renderer);

// A surface holding the bitmap's pixels (a window icon); owned by the caller.
SDL_Surface* SurfaceFrom(const Art::Bitmap& bitmap);

}  // namespace Engine::Sdl

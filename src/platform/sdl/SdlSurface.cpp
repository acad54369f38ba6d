/*
 * Copies a bitmap's pixels into a new 32-bit RGBA surface, or returns null when the bitmap is
 * empty or SDL can't create the surface.
 */
#include "platform/sdl/SdlSurface.h"

#include <cstring>

namespace Engine::Sdl {

SDL_Surface* SurfaceFrom(const Art::Bitmap& bitmap) {
    if (bitmap.Empty())
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    // Rows are copied one by one because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    bitmap.At(0, y), static_cast<std::size_t>(bitmap.width) * 4);
    }
    return surface;
}

}  // namespace Engine::Sdl

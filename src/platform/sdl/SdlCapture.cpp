/*
 * Copies pixels between SDL and bitmaps in both directions, four bytes a pixel in R, G, B, A order
 * whatever the processor's byte order.
 */
#include "platform/sdl/SdlCapture.h"

#include <cstring>

namespace Engine::Sdl {

// Call it after drawing and before SDL_RenderPresent, which leaves the back buffer's contents
// undefined.
Art::Bitmap ReadPixels(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return {};
    Art::Bitmap bitmap(width, height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             width * 4) != 0)
        return {};
    // The screen has no transparency; what blending left in the alpha channel is meaningless.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4)
        bitmap.pixels[i] = 255;
    return bitmap;
}

SDL_Surface* SurfaceFrom(const Art::Bitmap& bitmap) {
    if (bitmap.Empty())
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    // Rows are copied one at a time because the surface's pitch may be longer than width * 4
    // bytes.
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    bitmap.At(0, y), static_cast<std::size_t>(bitmap.width) * 4);
    }
    return surface;
}

}  // namespace Engine::Sdl

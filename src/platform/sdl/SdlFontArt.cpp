#include "platform/sdl/SdlFontArt.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/art/GlyphArt.h"
#include "platform/sdl/SdlFonts.h"

namespace Engine::Sdl {
namespace {

constexpr int kGlyphPixels = 160;

// The glyph's coverage, cut to its inked rows and columns.
Art::Bitmap RasteriseGlyph(const std::string& fontData, char32_t code) {
    if (fontData.empty() || TTF_Init() != 0) return {};
    Art::Bitmap mask;
    SDL_RWops* source = SDL_RWFromConstMem(fontData.data(), static_cast<int>(fontData.size()));
    if (TTF_Font* font = source ? TTF_OpenFontRW(source, 1, kGlyphPixels) : nullptr) {
        if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255})) {
            if (SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)) {
                int top = surface->h, bottom = -1, left = surface->w, right = -1;
                const auto alpha = [surface](int x, int y) {
                    return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
                };
                for (int y = 0; y < surface->h; ++y) {
                    for (int x = 0; x < surface->w; ++x) {
                        if (alpha(x, y) == 0) continue;
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
                if (bottom >= top) {
                    mask = Art::Bitmap(right - left + 1, bottom - top + 1);
                    for (int y = 0; y < mask.height; ++y) {
                        for (int x = 0; x < mask.width; ++x) {
                            std::uint8_t* p = mask.At(x, y);
                            p[0] = p[1] = p[2] = 255;
                            p[3] = alpha(x + left, y + top);
                        }
                    }
                }
                SDL_FreeSurface(surface);
            }
            SDL_FreeSurface(rendered);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
    return mask;
}

}  // namespace

void RegisterFontArt(Art::SpriteLibrary& library) {
    for (int digit = 0; digit <= 9; ++digit) {
        library.Register("Digit_" + std::to_string(digit), [digit] {
            return Art::MakeBadgeGlyph(RasteriseGlyph(ReadDejaVuSans(true), static_cast<char32_t>(U'0' + digit)));
        });
    }
}

}  // namespace Engine::Sdl

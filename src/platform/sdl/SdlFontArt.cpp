/*
 * Supplies sprites for the digits 0 to 9 out of the bold font file. Registration hands the library
 * one function per digit; when it runs, the font is read, one glyph is rendered large, trimmed to
 * its ink and passed to MakeBadgeGlyph. A failure to read, open or render yields an empty mask,
 * not an error.
 */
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

// The part of the image with any ink in it.
Art::Bitmap CropToInk(const Art::Bitmap& image) {
    // The bounds start inside out, so the first inked pixel sets all four, and an image without
    // ink leaves bottom at -1, less than top. Ink in columns 3 to 7 gives a width of 7 - 3 + 1 =
    // 5.
    int top = image.height, bottom = -1, left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[3] == 0)
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < top)
        return {};
    Art::Bitmap cropped(right - left + 1, bottom - top + 1);
    for (int y = 0; y < cropped.height; ++y) {
        std::copy(image.At(left, y + top), image.At(left, y + top) + cropped.width * 4,
                  cropped.At(0, y));
    }
    return cropped;
}

// The glyph's coverage, cut to its inked rows and columns.
Art::Bitmap RasteriseGlyph(const std::string& fontData, char32_t code) {
    if (fontData.empty() || TTF_Init() != 0)
        return {};
    Art::Bitmap mask;
    SDL_RWops* source = SDL_RWFromConstMem(fontData.data(), static_cast<int>(fontData.size()));
    if (TTF_Font* font = source ? TTF_OpenFontRW(source, 1, kGlyphPixels) : nullptr) {
        if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code),
                                                              SDL_Color{255, 255, 255, 255})) {
            mask = CropToInk(BitmapFromSurface(rendered));
            SDL_FreeSurface(rendered);
        }
        // The font must be closed before TTF_Quit, and fontData must live until here because SDL
        // reads it in place.
        TTF_CloseFont(font);
    }
    TTF_Quit();
    return mask;
}

}  // namespace

void RegisterFontArt(Art::SpriteLibrary& library) {
    for (int digit = 0; digit <= 9; ++digit) {
        library.Register("Digit_" + std::to_string(digit), [digit] {
            return Art::MakeBadgeGlyph(
                RasteriseGlyph(ReadDejaVuSans(true), static_cast<char32_t>(U'0' + digit)));
        });
    }
}

}  // namespace Engine::Sdl

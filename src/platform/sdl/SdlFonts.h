#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/art/Bitmap.h"
#include "platform/ui/Painter.h"

namespace Engine::Sdl {

// The bytes of the system's DejaVu Sans (bold or regular) font file; empty when not installed.
std::string ReadDejaVuSans(bool bold);

// A rendered glyph: white on clear (coloured when drawn), as tall as the font's line, and the
// pen's advance after it, in pixels.
struct Glyph {
    std::uint64_t id = 0;
    Art::Bitmap image;
    int advance = 0;

    UI::PaintImage Image() const { return {id, &image}; }
};

// Fonts by size and weight, loaded once from the system's DejaVu files, and the glyphs drawn
// with them. Fonts and glyphs unused for a while are let go, so animated sizes do not pile up.
class FontCache {
public:
    struct FontKey {
        int pixelSize = 0;
        bool bold = false;
        int outline = 0;  // pixels
        bool operator==(const FontKey&) const = default;
    };

    FontCache(std::vector<std::filesystem::path> regularCandidates,
              std::vector<std::filesystem::path> boldCandidates);
    // Fonts from the usual places of the DejaVu Sans files.
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // False (and a log line, once) when no font file could be read.
    bool Available();
    // Sizes are rounded to a few steps above 33 pixels so that animated text reuses fonts.
    static int QuantisedSize(float pixelSize);

    // Nullptr when the font is unavailable; a glyph with an empty image for a blank character.
    const Glyph* GetGlyph(const FontKey& key, char32_t codePoint);
    int Kerning(const FontKey& key, char32_t previous, char32_t next);
    int LineHeight(const FontKey& key);

    // Called once a frame: forgets fonts not used for many frames.
    void EndFrame();

private:
    struct FontEntry {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::uint64_t lastUsed = 0;
    };
    static std::uint64_t Pack(const FontKey& key);
    bool LoadFiles();
    FontEntry* Entry(const FontKey& key);

    std::vector<std::filesystem::path> regularCandidates_;
    std::vector<std::filesystem::path> boldCandidates_;
    std::string regularData_;
    std::string boldData_;
    bool loaded_ = false;
    bool failed_ = false;
    bool startedEngine_ = false;
    std::unordered_map<std::uint64_t, FontEntry> fonts_;
    std::uint64_t frame_ = 0;
};

// A surface's pixels as a straight-alpha RGBA bitmap.
Art::Bitmap BitmapFromSurface(SDL_Surface* surface);

}  // namespace Engine::Sdl

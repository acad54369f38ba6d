#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/MappedFile.h"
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

// Fonts by size and weight from the system's DejaVu files, and the glyphs drawn with them. One
// font engine face a weight serves every size and outline (a face costs hundreds of kilobytes,
// and animated text asks for dozens of sizes a second); the glyphs of each size are kept, up to
// a budget, so the face is set to another size only to draw a glyph not seen yet.
class FontCache {
public:
    struct FontKey {
        int pixelSize = 0;
        bool bold = false;
        int outline = 0;  // pixels
        bool operator==(const FontKey&) const = default;
    };
    // Glyph images kept of sizes not drawn in the last frame; those of the last frame all stay.
    static constexpr std::size_t kGlyphBudgetBytes = 512u << 10;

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
    // The glyph stays until the next EndFrame at least.
    const Glyph* GetGlyph(const FontKey& key, char32_t codePoint);
    int Kerning(const FontKey& key, char32_t previous, char32_t next);
    int LineHeight(const FontKey& key);

    // Called once a frame: forgets the glyphs of sizes not used for many frames, and of the
    // least recently used sizes while they exceed the budget.
    void EndFrame();

    // Sizes (with their weight and outline) whose glyphs are kept, and the bytes of their images.
    std::size_t KeptSizes() const { return sizes_.size(); }
    std::size_t GlyphBytes() const { return glyphBytes_; }

private:
    struct SizeEntry {
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unordered_map<std::uint64_t, int> kerning;  // by the pair of code points
        int lineHeight = 0;
        std::size_t bytes = 0;  // of the glyph images
        std::uint64_t lastUsed = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        int outline = 0;
    };
    static std::uint64_t Pack(const FontKey& key);
    bool LoadFiles();
    // The face of the key's weight, set to its size and outline.
    TTF_Font* FaceFor(const FontKey& key);
    SizeEntry* Entry(const FontKey& key);
    void Forget(std::unordered_map<std::uint64_t, SizeEntry>::iterator size);

    std::vector<std::filesystem::path> regularCandidates_;
    std::vector<std::filesystem::path> boldCandidates_;
    // The font files stay mapped rather than read: the font engine reads only parts of them.
    std::optional<MappedFile> regularFile_;
    std::optional<MappedFile> boldFile_;
    std::string_view regularData_;
    std::string_view boldData_;
    bool loaded_ = false;
    bool failed_ = false;
    bool startedEngine_ = false;
    Face faces_[2];  // regular, bold
    std::unordered_map<std::uint64_t, SizeEntry> sizes_;
    std::size_t glyphBytes_ = 0;
    std::uint64_t frame_ = 0;
};

// A surface's pixels as a straight-alpha RGBA bitmap.
Art::Bitmap BitmapFromSurface(SDL_Surface* surface);

}  // namespace Engine::Sdl

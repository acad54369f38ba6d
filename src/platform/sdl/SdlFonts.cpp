/*
 * Finds DejaVu Sans on disk, opens it with SDL_ttf and hands out glyph bitmaps, kerning and line
 * heights, cached by size, weight and outline. The lookups go through Entry, which loads the font
 * files on first use and stamps the size with the current frame number. On a miss they ask
 * FaceFor, which sets the one shared face of that weight to the wanted size and outline. EndFrame
 * advances the frame number and uses the stamps to drop old sizes, so glyph pointers must not be
 * held across it.
 */
#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine::Sdl {
namespace {

// In frames, not seconds: about ten seconds at 60 frames a second.
constexpr std::uint64_t kFramesKept = 600;

std::vector<std::filesystem::path> DejaVuPlaces(const std::string& file) {
    return {std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file,
            std::filesystem::path("/usr/share/fonts/dejavu") / file,
            std::filesystem::path("/usr/local/share/fonts") / file};
}

std::string ReadFirst(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& path : candidates) {
        if (auto text = ReadFileText(path))
            return std::move(*text);
    }
    return {};
}

std::optional<MappedFile> MapFirst(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& path : candidates) {
        if (auto file = MappedFile::Open(path))
            return file;
    }
    return std::nullopt;
}

}  // namespace

std::string ReadDejaVuSans(bool bold) {
    return ReadFirst(DejaVuPlaces(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
}

FontCache::FontCache(std::vector<std::filesystem::path> regularCandidates,
                     std::vector<std::filesystem::path> boldCandidates)
    : regularCandidates_(std::move(regularCandidates)),
      boldCandidates_(std::move(boldCandidates)) {}

FontCache::FontCache()
    : FontCache(DejaVuPlaces("DejaVuSans.ttf"), DejaVuPlaces("DejaVuSans-Bold.ttf")) {}

// Faces read from the mapped files and belong to the font engine, so they are closed here, before
// TTF_Quit and before the members holding the mappings are destroyed.
FontCache::~FontCache() {
    for (const Face& face : faces_) {
        if (face.font)
            TTF_CloseFont(face.font);
    }
    if (startedEngine_)
        TTF_Quit();
}

// Tries once and remembers the outcome in loaded_ or failed_, so later calls neither search the
// disk nor log again.
bool FontCache::LoadFiles() {
    if (loaded_ || failed_)
        return loaded_;
    // The font engine counts its users, so every cache starts and stops it for itself.
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Text: the font engine did not start: ") + TTF_GetError());
        failed_ = true;
        return false;
    }
    // Set before the files are looked for, so the destructor balances TTF_Init even when no font
    // is found.
    startedEngine_ = true;
    regularFile_ = MapFirst(regularCandidates_);
    boldFile_ = MapFirst(boldCandidates_);
    if (regularFile_)
        regularData_ = regularFile_->Bytes();
    if (boldFile_)
        boldData_ = boldFile_->Bytes();
    if (regularData_.empty() && boldData_.empty()) {
        Debug::LogError(
            "Text: no DejaVu Sans font found (install fonts-dejavu-core); texts are not drawn");
        failed_ = true;
        return false;
    }
    // With one weight missing, the other stands in for it: bold text is then drawn with the
    // regular file, or the reverse.
    if (regularData_.empty())
        regularData_ = boldData_;
    if (boldData_.empty())
        boldData_ = regularData_;
    loaded_ = true;
    return true;
}

bool FontCache::Available() {
    return LoadFiles();
}

// Rounds up to a multiple of about 3% of the size. For 100 the step is 3 and the result (100 + 2)
// / 3 * 3 = 102; 101 gives 102 too, so both share one set of glyphs.
int FontCache::QuantisedSize(float pixelSize) {
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    if (size <= 33)
        return size;
    const int step = std::max(1, static_cast<int>(std::lround(size * 0.03)));
    return (size + step - 1) / step * step;
}

// Bit 0 holds the weight, bits 1 to 8 the outline and bits 16 up the size, so outlines stay
// distinct from 0 to 255. Size 20, bold, outline 2 gives 20 * 65536 + 4 + 1 = 1310725.
std::uint64_t FontCache::Pack(const FontKey& key) {
    return (static_cast<std::uint64_t>(key.pixelSize) << 16) |
           (static_cast<std::uint64_t>(key.outline & 0xFF) << 1) | (key.bold ? 1u : 0u);
}

// The returned face is shared by all sizes of its weight and keeps its settings until the next
// call for that weight, so call this right before using the font.
TTF_Font* FontCache::FaceFor(const FontKey& key) {
    Face& face = faces_[key.bold ? 1 : 0];
    if (!face.font) {
        const std::string_view data = key.bold ? boldData_ : regularData_;
        // The stream does not copy the data; the mapping has to outlive the face. The 1 passed to
        // TTF_OpenFontRW makes it close the stream, also on failure.
        SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        face.font = source ? TTF_OpenFontRW(source, 1, key.pixelSize) : nullptr;
        if (!face.font)
            return nullptr;
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixelSize = key.pixelSize;
    }
    if (face.outline != key.outline) {
        TTF_SetFontOutline(face.font, key.outline);
        face.outline = key.outline;
    }
    if (face.pixelSize != key.pixelSize) {
        if (TTF_SetFontSize(face.font, key.pixelSize) != 0)
            return nullptr;
        // Recorded after the change succeeded, so a failed resize is tried again next time.
        face.pixelSize = key.pixelSize;
    }
    return face.font;
}

// Finds or creates the record of a size and marks it used in this frame, which protects it from
// the next EndFrame. Nothing is stored when the face cannot be had.
FontCache::SizeEntry* FontCache::Entry(const FontKey& key) {
    if (!LoadFiles() || key.pixelSize <= 0)
        return nullptr;
    const std::uint64_t packed = Pack(key);
    auto it = sizes_.find(packed);
    if (it == sizes_.end()) {
        TTF_Font* font = FaceFor(key);
        if (!font)
            return nullptr;
        it = sizes_.emplace(packed, SizeEntry{}).first;
        it->second.lineHeight = TTF_FontHeight(font);
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const Glyph* FontCache::GetGlyph(const FontKey& key, char32_t codePoint) {
    SizeEntry* entry = Entry(key);
    if (!entry)
        return nullptr;
    if (const auto it = entry->glyphs.find(codePoint); it != entry->glyphs.end())
        return &it->second;
    // Entry may have found the size in the cache without touching the face, which could still be
    // set to another size.
    TTF_Font* font = FaceFor(key);
    if (!font)
        return nullptr;
    Glyph glyph;
    glyph.id = UI::NewPaintImageId();
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    const Uint32 code = static_cast<Uint32>(codePoint);
    if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
        glyph.advance = 0;
    // White, so that a tint at drawing time gives the colour. When rendering fails the image stays
    // empty and is cached like that, so the character is not rendered again.
    if (SDL_Surface* surface =
            TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255})) {
        glyph.image = BitmapFromSurface(surface);
        SDL_FreeSurface(surface);
    }
    entry->bytes += glyph.image.pixels.size();
    glyphBytes_ += glyph.image.pixels.size();
    // References into an unordered_map survive later insertions, so this pointer holds until the
    // size is forgotten.
    return &entry->glyphs.emplace(codePoint, std::move(glyph)).first->second;
}

int FontCache::Kerning(const FontKey& key, char32_t previous, char32_t next) {
    SizeEntry* entry = Entry(key);
    if (!entry)
        return 0;
    // The order of the pair matters: the previous character fills the high 32 bits and the next
    // one the low 32.
    const std::uint64_t pair = static_cast<std::uint64_t>(previous) << 32 | next;
    if (const auto it = entry->kerning.find(pair); it != entry->kerning.end())
        return it->second;
    TTF_Font* font = FaceFor(key);
    const int kerning = font ? TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(previous),
                                                              static_cast<Uint32>(next))
                             : 0;
    entry->kerning.emplace(pair, kerning);
    return kerning;
}

int FontCache::LineHeight(const FontKey& key) {
    SizeEntry* entry = Entry(key);
    return entry ? entry->lineHeight : 0;
}

void FontCache::Forget(std::unordered_map<std::uint64_t, SizeEntry>::iterator size) {
    // Subtract first: the erase destroys the entry that holds the byte count.
    glyphBytes_ -= size->second.bytes;
    sizes_.erase(size);
}

// Two passes: the first drops sizes by age whatever the memory use, the second drops the oldest
// while the glyphs exceed the budget. A size last used in frame 10 goes at the end of frame 611,
// when its age first passes 600.
void FontCache::EndFrame() {
    const std::uint64_t ended = frame_++;
    for (auto it = sizes_.begin(); it != sizes_.end();) {
        // Taken before Forget, which invalidates the iterator it erases but no other.
        const auto next = std::next(it);
        if (ended - it->second.lastUsed > kFramesKept)
            Forget(it);
        it = next;
    }
    if (glyphBytes_ <= kGlyphBudgetBytes)
        return;
    std::vector<std::unordered_map<std::uint64_t, SizeEntry>::iterator> byAge;
    for (auto it = sizes_.begin(); it != sizes_.end(); ++it) {
        // Sizes of the frame just ended are left out, even if they alone exceed the budget;
        // dropping them would mean rendering them again next frame.
        if (it->second.lastUsed != ended)
            byAge.push_back(it);
    }
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto oldest = byAge.begin(); oldest != byAge.end() && glyphBytes_ > kGlyphBudgetBytes;
         ++oldest)
        Forget(*oldest);
}

// Leaves the given surface to the caller and frees just its own converted copy. A failed
// conversion gives an empty bitmap.
Art::Bitmap BitmapFromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return {};
    Art::Bitmap bitmap(rgba->w, rgba->h);
    // Row by row, because a surface's pitch may be larger than its width times 4 bytes.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap.At(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace Engine::Sdl

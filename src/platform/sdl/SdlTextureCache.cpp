/*
 * Turns library sprites into SDL textures on first request and keeps them until the cache is
 * destroyed. Find builds an entry through Upload, one texture per halving step, and LevelFor then
 * picks an index into that entry's levels. The cache must be destroyed before its renderer, since
 * SDL frees a renderer's textures along with it.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <string>

#include "platform/Log.h"

namespace Engine::Sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, Art::SpriteLibrary& library) : renderer_(renderer), library_(library) {}

TextureCache::~TextureCache() {
    for (auto& [name, sprite] : textures_) {
        for (SDL_Texture* texture : sprite.levels) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const Art::Bitmap& bitmap) {
    if (bitmap.Empty()) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) return nullptr;
    // The pitch is in bytes: four per RGBA pixel, with rows packed without padding.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const TextureCache::SpriteTextures* TextureCache::Find(std::string_view name) {
    if (const auto it = textures_.find(name); it != textures_.end()) return &it->second;
    const Art::Sprite* sprite = library_.Find(name);
    if (!sprite || sprite->image.Empty()) {
        // emplace reports true only when the name is new, which keeps a sprite asked for every
        // frame from flooding the log.
        if (missing_.emplace(std::string(name), true).second) {
            Debug::LogWarning("Renderer: no sprite named \"" + std::string(name) + "\"");
        }
        return nullptr;
    }
    SpriteTextures entry;
    entry.width = sprite->image.width;
    entry.height = sprite->image.height;
    entry.border = sprite->border;
    // Sliced sprites are drawn at their own border size, so they need no smaller copies.
    const bool sliced = sprite->border.Any();
    Art::Bitmap level = sprite->image;
    // A 64x32 sprite gets 64x32, 32x16 and 16x8, then stops because its height has reached 8.
    while (true) {
        if (SDL_Texture* texture = Upload(renderer_, level)) entry.levels.push_back(texture);
        if (sliced || level.width <= 8 || level.height <= 8) break;
        level = Art::HalfSize(level);
    }
    if (entry.levels.empty()) return nullptr;
    // Map nodes do not move, so returned pointers stay valid while other sprites are added.
    return &textures_.emplace(std::string(name), std::move(entry)).first->second;
}

int TextureCache::LevelFor(const SpriteTextures& sprite, float pixelWidth, float pixelHeight) {
    int level = 0;
    float width = static_cast<float>(sprite.width), height = static_cast<float>(sprite.height);
    // Steps down only while the next copy still covers the target in both directions: 64x64 drawn
    // at 20x20 takes the 32x32 level, as 16 would have to be enlarged.
    while (level + 1 < static_cast<int>(sprite.levels.size()) && width * 0.5f >= pixelWidth && height * 0.5f >= pixelHeight) {
        width *= 0.5f;
        height *= 0.5f;
        ++level;
    }
    return level;
}

}  // namespace Engine::Sdl

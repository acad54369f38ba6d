#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/SpriteLibrary.h"

namespace Engine::Sdl {

// The renderer's textures of the library's sprites, each with its smaller copies (halved
// again and again), so a sprite drawn small is taken from the nearest size and stays smooth.
class TextureCache {
public:
    struct SpriteTextures {
        std::vector<SDL_Texture*> levels;  // level 0 at full size
        int width = 0;                     // of level 0
        int height = 0;
        Art::SpriteBorder border;
    };

    TextureCache(SDL_Renderer* renderer, Art::SpriteLibrary& library);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for a sprite the library does not have (logged once per name).
    const SpriteTextures* Find(std::string_view name);
    // The level to draw a sprite `spriteWidth` pixels wide at `pixelWidth` pixels.
    static int LevelFor(const SpriteTextures& sprite, float pixelWidth, float pixelHeight);

    // A texture of RGBA pixels; owned by the caller.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const Art::Bitmap& bitmap);

private:
    SDL_Renderer* renderer_;
    Art::SpriteLibrary& library_;
    std::map<std::string, SpriteTextures, std::less<>> textures_;
    std::map<std::string, bool, std::less<>> missing_;
};

}  // namespace Engine::Sdl

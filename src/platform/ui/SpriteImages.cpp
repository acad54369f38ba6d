/*
 * Looks up sprites by name and gives each a chain of halved copies, built on the first successful
 * lookup and reused from then on. Callers get the levels from Find, then ask LevelFor which one
 * suits the size drawn.
 */
#include "platform/ui/SpriteImages.h"

#include "platform/Log.h"

namespace Engine::UI {

// A 100x80 sprite drawn at 30x20 gets level 1: 50x40 still covers it, 25x20 is too narrow.
int SpriteImages::Levels::LevelFor(float pixelWidth, float pixelHeight) const {
    int level = 0;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    while (level < static_cast<int>(smaller.size()) && w * 0.5f >= pixelWidth &&
           h * 0.5f >= pixelHeight) {
        w *= 0.5f;
        h *= 0.5f;
        ++level;
    }
    return level;
}

const SpriteImages::Levels* SpriteImages::Find(std::string_view name) {
    if (const auto it = sprites_.find(name); it != sprites_.end())
        return &it->second;
    std::shared_ptr<const Art::Sprite> sprite = library_.Share(name);
    if (!sprite || sprite->image.Empty()) {
        // Failures are not cached, so a later call asks the library again and can succeed.
        ++misses_;
        if (missing_.emplace(name).second)
            Debug::LogWarning("Renderer: no sprite named \"" + std::string(name) + "\"");
        return nullptr;
    }
    Levels levels;
    levels.width = sprite->image.width;
    levels.height = sprite->image.height;
    levels.border = sprite->border;
    // Sliced sprites are drawn at their own border size, so they need no smaller copies.
    const bool sliced = sprite->border.Any();
    for (const Art::Bitmap* last = &sprite->image; !sliced && last->width > 8 && last->height > 8;
         last = &levels.smaller.back()) {
        levels.smaller.push_back(Art::HalfSize(*last));
    }
    levels.sprite = std::move(sprite);
    for (std::size_t i = 0; i <= levels.smaller.size(); ++i)
        levels.ids.push_back(NewPaintImageId());
    // Map nodes stay put, so pointers returned earlier survive later insertions.
    return &sprites_.emplace(std::string(name), std::move(levels)).first->second;
}

}  // namespace Engine::UI

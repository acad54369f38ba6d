#include "platform/ui/SpriteImages.h"

#include "platform/Log.h"

namespace Engine::UI {

int SpriteImages::Levels::LevelFor(float pixelWidth, float pixelHeight) const {
    int level = 0;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    while (level + 1 < static_cast<int>(bitmaps.size()) && w * 0.5f >= pixelWidth &&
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
    const Art::Sprite* sprite = library_.Find(name);
    if (!sprite || sprite->image.Empty()) {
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
    levels.bitmaps.push_back(sprite->image);
    while (!sliced && levels.bitmaps.back().width > 8 && levels.bitmaps.back().height > 8) {
        levels.bitmaps.push_back(Art::HalfSize(levels.bitmaps.back()));
    }
    for (std::size_t i = 0; i < levels.bitmaps.size(); ++i)
        levels.ids.push_back(NewPaintImageId());
    return &sprites_.emplace(std::string(name), std::move(levels)).first->second;
}

}  // namespace Engine::UI

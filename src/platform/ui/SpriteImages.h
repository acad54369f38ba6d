#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/SpriteLibrary.h"
#include "platform/ui/Painter.h"

namespace Engine::UI {

// A sprite as painters draw it: the image and its smaller copies (halved again and again), so
// a sprite drawn small is taken from the nearest size and stays smooth.
class SpriteImages {
public:
    struct Levels {
        std::shared_ptr<const Art::Sprite> sprite;  // level 0: the library's own image
        std::vector<Art::Bitmap> smaller;           // levels 1 and on
        std::vector<std::uint64_t> ids;
        int width = 0;  // of level 0
        int height = 0;
        Art::SpriteBorder border;

        const Art::Bitmap& Bitmap(int level) const {
            return level == 0 ? sprite->image : smaller[level - 1];
        }
        PaintImage Level(int level) const { return {ids[level], &Bitmap(level)}; }
        // The level to draw at `pixelWidth` x `pixelHeight`: the smallest one still as large.
        int LevelFor(float pixelWidth, float pixelHeight) const;
    };

    explicit SpriteImages(Art::SpriteLibrary& library) : library_(library) {}

    // nullptr for a sprite the library does not have (logged once per name).
    const Levels* Find(std::string_view name);
    // Lookups that found nothing so far.
    std::size_t Misses() const { return misses_; }

private:
    Art::SpriteLibrary& library_;
    std::map<std::string, Levels, std::less<>> sprites_;
    std::set<std::string, std::less<>> missing_;
    std::size_t misses_ = 0;
};

}  // namespace Engine::UI

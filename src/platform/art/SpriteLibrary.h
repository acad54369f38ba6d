#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/Bitmap.h"

namespace Engine::Art {

// The parts of a sprite, in pixels from each edge, that a sliced image keeps at their size.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    Bitmap image;
    SpriteBorder border;
};

// Sprites by name, each made by a function the first time it is wanted.
class SpriteLibrary {
public:
    using Maker = std::function<Sprite()>;

    // The process's library, which the renderer draws from.
    static SpriteLibrary& Shared();

    // Replaces any sprite of that name (and forgets a made one).
    void Register(std::string name, Maker make);
    bool Has(std::string_view name) const;
    // The sprite, made now if needed; nullptr for an unknown name.
    const Sprite* Find(std::string_view name);
    std::vector<std::string> Names() const;

private:
    struct Entry {
        Maker make;
        std::optional<Sprite> made;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Engine::Art

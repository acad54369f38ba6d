/*
 * Builds the shared library on the first call, with the default art registered before any caller
 * sees it.
 */
#include "platform/art/SpriteLibrary.h"

#include "platform/art/DefaultArt.h"

namespace Engine::Art {

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library = [] {
        SpriteLibrary made;
        RegisterDefaultArt(made);
        return made;
    }();
    return library;
}

}  // namespace Engine::Art

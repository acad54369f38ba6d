/*
 * Builds the shared library once, on first use, and fills it with the default sounds.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/audio/DefaultSounds.h"

namespace Engine::Audio {

SoundLibrary& SoundLibrary::Shared() {
    static SoundLibrary library = [] {
        SoundLibrary made;
        RegisterDefaultSounds(made);
        return made;
    }();
    return library;
}

}  // namespace Engine::Audio

#pragma once
#include "platform/art/AssetLibrary.h"
#include "platform/audio/SoundClip.h"

namespace Engine::Audio {

// Sounds by name, each synthesised by a function the first time it is wanted.
class SoundLibrary : public Art::AssetLibrary<SoundClip> {
public:
    // The process's library; it starts with the default sounds.
    static SoundLibrary& Shared();
};

}  // namespace Engine::Audio

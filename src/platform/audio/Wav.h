#pragma once
#include <string>

#include "platform/audio/SoundClip.h"

namespace Engine::Audio {

// The clip as the bytes of a WAV file: 16-bit PCM, stereo, the clip's rate. Samples beyond
// -1..1 are clipped.
std::string EncodeWav(const SoundClip& clip);

}  // namespace Engine::Audio

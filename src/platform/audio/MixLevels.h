#pragma once
#include <cstddef>
#include <span>

#include "platform/audio/SoundClip.h"

namespace Engine::Audio {

// The share of full scale each kind of sound is mixed at, under its master volume. Several
// effects sound at once at a combo clear (the drop, the combo chime, the all-clear) over the
// music; these leave enough headroom that even that mix, at full volumes, never reaches full
// scale (the mix test renders it).
inline constexpr float kEffectGain = 0.5f;
inline constexpr float kMusicGain = 0.45f;

// One clip in a mix: its gain and the frame it starts on.
struct MixPart {
    const SoundClip* clip = nullptr;
    float gain = 1;
    std::size_t startFrame = 0;
};

// Adds the parts up as the audio device does, clipping at full scale; as long as the longest
// part reaches. The parts share the first one's sample rate.
SoundClip Mix(std::span<const MixPart> parts);
// The largest absolute sample.
float Peak(const SoundClip& clip);

}  // namespace Engine::Audio

/*
 * Adds clips into one buffer and finds a clip's loudest sample. Mix passes over the parts twice,
 * first to size the buffer and then to add into it, skipping parts without a clip both times.
 */
#include "platform/audio/MixLevels.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

SoundClip Mix(std::span<const MixPart> parts) {
    SoundClip mix;
    std::size_t frames = 0;
    for (const MixPart& part : parts) {
        if (part.clip)
            frames = std::max(frames, part.startFrame + part.clip->Frames());
    }
    // Nothing is resampled, so a part at another rate would play at the wrong speed.
    if (!parts.empty() && parts.front().clip)
        mix.sampleRate = parts.front().clip->sampleRate;
    mix.samples.assign(frames * SoundClip::kChannels, 0.0f);
    for (const MixPart& part : parts) {
        if (!part.clip)
            continue;
        const std::size_t offset = part.startFrame * SoundClip::kChannels;
        for (std::size_t i = 0; i < part.clip->samples.size(); ++i)
            mix.samples[offset + i] += part.clip->samples[i] * part.gain;
    }
    // Clamping waits until every part is in: 0.8 + 0.6 - 0.5 gives 0.9, where clamping as it goes
    // would give 0.5.
    for (float& sample : mix.samples)
        sample = std::clamp(sample, -1.0f, 1.0f);
    return mix;
}

float Peak(const SoundClip& clip) {
    float peak = 0;
    for (const float sample : clip.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace Engine::Audio

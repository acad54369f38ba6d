#pragma once
#include <vector>

namespace Engine::Audio {

// A sound as samples: interleaved stereo floats in -1..1 at the clip's rate.
struct SoundClip {
    static constexpr int kChannels = 2;
    int sampleRate = 44100;
    std::vector<float> samples;  // left, right, left, right, ...

    std::size_t Frames() const { return samples.size() / kChannels; }
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0;
    }
    bool Empty() const { return samples.empty(); }
};

}  // namespace Engine::Audio

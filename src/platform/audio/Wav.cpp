/*
 * Writes a clip as a 44-byte header followed by its samples, with a helper that puts each number
 * into the string low byte first, as WAV requires.
 */
#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine::Audio {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeWav(const SoundClip& clip) {
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // the format block's size
    Put(out, 1, 2);   // PCM
    Put(out, SoundClip::kChannels, 2);
    Put(out, rate, 4);
    Put(out, rate * SoundClip::kChannels * kBytesPerSample, 4);
    Put(out, SoundClip::kChannels * kBytesPerSample, 2);
    Put(out, 8 * kBytesPerSample, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float sample : clip.samples) {
        // Clamping comes first so a loud sample cannot wrap round in 16 bits: 1.5 becomes 32767.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace Engine::Audio

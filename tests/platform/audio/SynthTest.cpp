/*
 * Renders short tones with the synthesiser and measures the samples for pitch, timing, panning,
 * loop wrap and echo, then checks the bytes of an encoded WAV file. A Mix is given a length in
 * seconds, notes are played into it, effects such as Echo follow, and Finish turns it into a clip,
 * optionally scaled to a given peak. Clips are 44100 Hz interleaved stereo, so frame i has its
 * left sample at 2 * i.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/audio/Synth.h"
#include "platform/audio/Wav.h"

namespace {

using namespace Engine::Audio;

// Upward zero crossings of the left channel per second: the pitch of a plain tone.
double CrossingsPerSecond(const SoundClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        // A sample of exactly zero counts as already risen, so a wave that lands on zero is
        // counted once and not missed.
        if (clip.samples[(i - 1) * 2] < 0 && clip.samples[i * 2] >= 0)
            ++crossings;
    }
    // Crossings divided by the seconds measured: 132 crossings in 13230 frames, which is 0.3 s,
    // make 440 a second.
    return crossings * static_cast<double>(clip.sampleRate) / static_cast<double>(to - from);
}

Instrument Sine() {
    // Attack and release are kept very short, so a note has nearly its full level from start to
    // end and is soon gone after it.
    Instrument sine;
    sine.attack = 0.001f;
    sine.release = 0.01f;
    return sine;
}

TEST(Synth, NoteNumbersFollowEqualTemperament) {
    // Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880; note 60 is 440 *
    // 2^(-9/12), about 261.63.
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440);
    EXPECT_FLOAT_EQ(NoteFrequency(81), 880);
    EXPECT_NEAR(NoteFrequency(60), 261.63f, 0.01f);
}

TEST(Synth, ANoteSoundsAtItsPitchForItsDurationAndThenFades) {
    Mix mix(1.0);
    mix.Play(Sine(), 0.1, 440, 0.5, 1);
    const SoundClip clip = mix.Finish(0.5f);
    ASSERT_EQ(clip.Frames(), 44100u);
    // Measures from 0.2 s to 0.5 s, well inside a note that sounds from 0.1 s to 0.6 s. One
    // crossing more or less moves the result by about 3.3, within the tolerance of 5.
    EXPECT_NEAR(CrossingsPerSecond(clip, 44100 / 5, 44100 / 2), 440, 5);
    float before = 0, after = 0, peak = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float s = std::abs(clip.samples[i]);
        const std::size_t frame = i / 2;
        // The note starts at frame 4410, so this stops just short of it.
        if (frame < 4400)
            before = std::max(before, s);
        // The note ends at 0.6 s and its release at 0.61 s, about frame 26900, so nothing may be
        // left by frame 28000.
        if (frame > 28000)
            after = std::max(after, s);
        peak = std::max(peak, s);
    }
    EXPECT_EQ(before, 0) << "nothing before its start";
    EXPECT_EQ(after, 0) << "nothing after its release";
    EXPECT_NEAR(peak, 0.5f, 1e-5f) << "scaled to the asked peak";
}

TEST(Synth, PanningPutsTheNoteOnOneSide) {
    Mix mix(0.2);
    mix.Play(Sine(), 0, 300, 0.1, 1, -1);
    const SoundClip clip = mix.Finish();
    float left = 0, right = 0;
    for (std::size_t i = 0; i < clip.Frames(); ++i) {
        left = std::max(left, std::abs(clip.samples[i * 2]));
        right = std::max(right, std::abs(clip.samples[i * 2 + 1]));
    }
    EXPECT_GT(left, 0.5f);
    EXPECT_LT(right, 1e-4f);
}

TEST(Synth, ALoopCarriesWhatRingsPastItsEndToItsStart) {
    Mix loop(1.0, true), once(1.0, false);
    // The note runs from 0.9 s to 1.2 s in a mix of 1 s. The loop must carry the last 0.2 s round
    // to its start, while the plain mix drops it.
    loop.Play(Sine(), 0.9, 200, 0.3, 1);
    once.Play(Sine(), 0.9, 200, 0.3, 1);
    const SoundClip looped = loop.Finish(), cut = once.Finish();
    float loopStart = 0, cutStart = 0;
    for (std::size_t i = 0; i < 2 * 4410; ++i) {
        loopStart = std::max(loopStart, std::abs(looped.samples[i]));
        cutStart = std::max(cutStart, std::abs(cut.samples[i]));
    }
    EXPECT_GT(loopStart, 0.5f);
    EXPECT_EQ(cutStart, 0);
}

TEST(Synth, EchoRepeatsTheSoundLaterAndSofter) {
    Mix mix(1.0);
    Instrument click = Sine();
    // Shortened further, so the click is over long before 0.05 s, where the silence check begins.
    click.release = 0.001f;
    mix.Play(click, 0, 1000, 0.01, 1);
    mix.Echo(0.25, 0.5f, 1);
    const SoundClip clip = mix.Finish(1);
    const auto peakBetween = [&](double from, double to) {
        float peak = 0;
        for (auto i = static_cast<std::size_t>(from * 44100);
             i < static_cast<std::size_t>(to * 44100); ++i) {
            // Takes the louder of the two channels, so the measure does not depend on which side
            // the echo falls.
            peak =
                std::max({peak, std::abs(clip.samples[i * 2]), std::abs(clip.samples[i * 2 + 1])});
        }
        return peak;
    };
    const float first = peakBetween(0, 0.02), echo = peakBetween(0.25, 0.27),
                second = peakBetween(0.5, 0.52);
    // Each repeat is half as loud as the one before: 0.5 of the click after 0.25 s and 0.25 of it
    // after 0.5 s.
    EXPECT_NEAR(echo / first, 0.5f, 0.05f);
    EXPECT_NEAR(second / first, 0.25f, 0.05f);
    EXPECT_LT(peakBetween(0.05, 0.24), 1e-4f);
}

TEST(Wav, WritesA16BitStereoPcmFileWithClippedSamples) {
    SoundClip clip;
    clip.samples = {0.0f, 1.0f, -1.0f, 2.0f, 0.5f, -3.0f};
    const std::string wav = EncodeWav(clip);
    // A header of 44 bytes, then six samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 12u);
    const auto u32 = [&](std::size_t at) {
        // WAV numbers are little-endian. Going through uint8_t first keeps a char above 127 from
        // being sign-extended over the higher bytes.
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(wav[at])) |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(wav[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(wav[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(wav[at + 3])) << 24;
    };
    const auto i16 = [&](std::size_t at) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(
            static_cast<std::uint8_t>(wav[at]) | static_cast<std::uint8_t>(wav[at + 1]) << 8));
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own eight leading bytes: 56 - 8 = 48.
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(i16(20), 1) << "PCM";
    EXPECT_EQ(i16(22), 2) << "stereo";
    EXPECT_EQ(u32(24), 44100u);
    // Bytes per second: four for each frame, two channels of two bytes.
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(i16(34), 16);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 12u);
    // Samples are clipped to -1 to 1, scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384,
    // and both -1 and -3 give -32767, not -32768.
    const std::int16_t expected[6] = {0, 32767, -32767, 32767, 16384, -32767};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i16(44 + 2 * i), expected[i]) << i;
}

}  // namespace

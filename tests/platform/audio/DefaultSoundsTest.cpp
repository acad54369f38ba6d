/*
 * Makes the built-in effects and music and measures their samples: length, loudness, range and the
 * seam of the music loop. Names are checked against the shared library, while the sound checks
 * fill a library of their own. Samples are interleaved stereo, left then right, so the same
 * channel comes round again two samples later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/DefaultSounds.h"
#include "platform/audio/SoundLibrary.h"

namespace {

using namespace Engine::Audio;

bool Clean(const SoundClip& clip) {
    for (float s : clip.samples) {
        // The test for finite values is needed because NaN compares false with everything and
        // would pass the range check alone.
        if (!std::isfinite(s) || std::abs(s) > 1)
            return false;
    }
    return true;
}

TEST(DefaultSounds, EveryNameTheGamePlaysHasASound) {
    SoundLibrary& library = SoundLibrary::Shared();
    for (const char* name :
         {"Click Button", "Select", "Drop Block", "Crush Line", "Start Game", "Clear Board",
          "Achieve High Score", "Timer Tic", "Beep", "Result", "BGM_1"}) {
        EXPECT_TRUE(library.Has(name)) << name;
    }
    for (int step = 1; step <= 8; ++step)
        EXPECT_TRUE(library.Has("Combo" + std::to_string(step))) << step;
    // The two name lists together must match the library in number, so a sound registered without
    // being listed, or listed twice, is noticed here.
    EXPECT_EQ(DefaultEffectNames().size() + DefaultMusicNames().size(), library.Names().size());
}

TEST(DefaultSounds, EffectsAreShortAudibleAndWithinRange) {
    SoundLibrary library;
    RegisterDefaultSounds(library);
    for (const std::string& name : DefaultEffectNames()) {
        const SoundClip* clip = library.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Seconds(), 0.05) << name;
        EXPECT_LE(clip->Seconds(), 2.5) << name;
        EXPECT_TRUE(Clean(*clip)) << name;
        float peak = 0;
        for (float s : clip->samples)
            peak = std::max(peak, std::abs(s));
        // A lower bound on the peak catches a sound that is in range merely because it is nearly
        // silent.
        EXPECT_GT(peak, 0.3f) << name;
    }
}

TEST(DefaultSounds, EachComboStepChimesHigherThanTheOneBefore) {
    for (int step = 2; step <= 8; ++step)
        EXPECT_GT(ComboBaseNote(step), ComboBaseNote(step - 1)) << step;
    // Steps past 8 are held at the top note rather than refused. Notes count semitones, so the
    // difference of 12 below is one octave.
    EXPECT_EQ(ComboBaseNote(12), ComboBaseNote(8))
        << "steps beyond the last take the highest chime";
    EXPECT_EQ(ComboBaseNote(8) - ComboBaseNote(1), 12) << "an octave from the first to the last";
}

TEST(DefaultSounds, TheMusicLoopJoinsItsStartWithoutAClick) {
    SoundLibrary library;
    RegisterDefaultSounds(library);
    const SoundClip* music = library.Find("BGM_1");
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->Seconds(), 19.2, 0.01);
    EXPECT_TRUE(Clean(*music));
    // Across the seam the wave moves no more than it does from one sample to the next inside.
    float largestStep = 0;
    // Compares with the sample two places back, which is the same channel one frame earlier; one
    // place back would compare left with right.
    for (std::size_t i = 2; i < music->samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(music->samples[i] - music->samples[i - 2]));
    }
    // Index of the left sample in the last frame; adding the channel number gives the right one.
    const std::size_t last = music->samples.size() - 2;
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_LE(std::abs(music->samples[static_cast<std::size_t>(channel)] -
                           music->samples[last + channel]),
                  largestStep);
    }
}

}  // namespace

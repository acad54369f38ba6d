// The loudest mix the game makes, rendered at the gains the player mixes at: the drop, a combo
// chime and the all-clear fanfare starting together (one move can play all three) over the
// music, every effects master volume and music volume at full. No sample may reach full scale,
// wherever in the music's loop the move falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/MixLevels.h"
#include "platform/audio/SoundLibrary.h"

namespace {

using namespace Engine::Audio;

// Below full scale by a little more than one 16-bit step, so the device never clips.
constexpr float kLoudestAllowed = 0.98f;

const SoundClip& Clip(const std::string& name) {
    const SoundClip* clip = SoundLibrary::Shared().Find(name);
    EXPECT_NE(clip, nullptr) << name;
    static const SoundClip kNone;
    return clip ? *clip : kNone;
}

TEST(MixHeadroomTest, TheLoudestCombinationOverTheMusicNeverReachesFullScale) {
    const SoundClip& music = Clip("BGM_1");
    const SoundClip& drop = Clip("Drop Block");
    const SoundClip& allClear = Clip("Clear Board");
    ASSERT_FALSE(music.Empty());
    // Every quarter second of the loop, so each chime meets the music's loudest beats.
    const std::size_t step = static_cast<std::size_t>(music.sampleRate) / 4;
    float loudest = 0;
    for (int combo = 1; combo <= 8; ++combo) {
        const SoundClip& chime = Clip("Combo" + std::to_string(combo));
        for (std::size_t at = 0; at + chime.Frames() < music.Frames(); at += step) {
            SoundClip window;
            window.sampleRate = music.sampleRate;
            const std::size_t frames = std::max({drop.Frames(), chime.Frames(), allClear.Frames()});
            window.samples.assign(music.samples.begin() + at * SoundClip::kChannels,
                                  music.samples.begin() +
                                      std::min(music.Frames(), at + frames) * SoundClip::kChannels);
            const std::vector<MixPart> parts = {{&window, kMusicGain, 0},
                                                {&drop, kEffectGain, 0},
                                                {&chime, kEffectGain, 0},
                                                {&allClear, kEffectGain, 0}};
            loudest = std::max(loudest, Peak(Mix(parts)));
        }
    }
    EXPECT_LE(loudest, kLoudestAllowed);
    EXPECT_GT(loudest, 0.3f) << "and it is still a full-bodied mix, not a whisper";
}

TEST(MixHeadroomTest, AMixClipsAtFullScaleAsTheDeviceDoes) {
    SoundClip loud;
    loud.samples = {0.8f, -0.8f, 0.5f, -0.5f};
    const std::vector<MixPart> parts = {{&loud, 1, 0}, {&loud, 1, 1}};
    const SoundClip mix = Mix(parts);
    ASSERT_EQ(mix.Frames(), 3u);
    EXPECT_EQ(mix.samples, (std::vector<float>{0.8f, -0.8f, 1.0f, -1.0f, 0.5f, -0.5f}));
    EXPECT_FLOAT_EQ(Peak(mix), 1.0f);
}

}  // namespace

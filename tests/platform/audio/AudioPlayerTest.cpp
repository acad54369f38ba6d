/*
 * Tests the two audio players, the silent one that only keeps a record and the one that plays
 * through SDL_mixer, along with the process-wide current player and the fallback when no device
 * opens. They share a tiny library of two made-up sounds. Music may be made on the side and is
 * started from the main-thread queue, so a test without a frame loop has to drain that queue
 * itself.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include <chrono>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixLevels.h"
#include "platform/audio/MixerAudioPlayer.h"
#include "platform/audio/SilentAudioPlayer.h"

namespace {

using namespace Engine::Audio;

// A library of two quick sounds, so the players need not synthesise the real ones.
SoundLibrary& SmallLibrary() {
    // Built once, on the first call, and handed out by reference to the later ones.
    static SoundLibrary library = [] {
        SoundLibrary made;
        const auto tone = [] {
            SoundClip clip;
            // Two channels of 4410 frames, a tenth of a second at 44100 Hz.
            clip.samples.assign(2 * 4410, 0.25f);
            return clip;
        };
        made.Register("Pop", tone);
        made.Register("Tune", tone);
        return made;
    }();
    return library;
}

TEST(SilentAudioPlayer, KeepsVolumesAndWhatWasPlayedButRefusesUnknownNames) {
    Engine::LogCapture log;
    SilentAudioPlayer player(SmallLibrary());
    EXPECT_TRUE(player.IsSilent());
    EXPECT_TRUE(player.PlayEffect("Pop"));
    EXPECT_FALSE(player.PlayEffect("Bang"));
    EXPECT_TRUE(log.Contains("no sound named \"Bang\""));
    // The refused name leaves no trace in the record.
    EXPECT_EQ(player.PlayedEffects(), (std::vector<std::string>{"Pop"}));
    EXPECT_TRUE(player.PlayMusic("Tune"));
    EXPECT_EQ(player.CurrentMusic(), "Tune");
    EXPECT_TRUE(player.MusicLoops());
    EXPECT_FALSE(player.PlayMusic("Missing"));
    EXPECT_EQ(player.CurrentMusic(), "Tune") << "a refused piece leaves the music playing";
    player.StopMusic();
    EXPECT_EQ(player.CurrentMusic(), "");
    player.SetEffectsVolume(1.5f);
    player.SetMusicVolume(-1);
    // Volumes are clamped to the range 0 to 1, so 1.5 is kept as 1 and -1 as 0.
    EXPECT_FLOAT_EQ(player.EffectsVolume(), 1);
    EXPECT_FLOAT_EQ(player.MusicVolume(), 0);
}

TEST(Audio, TheCurrentPlayerIsSilentUntilOneIsSet) {
    EXPECT_TRUE(Current().IsSilent());
    auto installed = std::make_unique<SilentAudioPlayer>(SmallLibrary());
    // Ownership moves into SetCurrent on the next line, so the address is kept to look at the
    // player afterwards.
    SilentAudioPlayer* raw = installed.get();
    EXPECT_EQ(SetCurrent(std::move(installed)), nullptr);
    Current().PlayEffect("Pop");
    EXPECT_EQ(raw->PlayedEffects().size(), 1u);
    // Setting null hands the installed player back to the caller. The returned pointer is a
    // temporary that destroys the player at the end of this statement, so below raw serves only as
    // an address to compare.
    EXPECT_EQ(SetCurrent(nullptr).get(), raw);
    EXPECT_NE(&Current(), raw);
}

TEST(Audio, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce) {
    const char* saved = SDL_getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from SDL_getenv may not survive the SDL_setenv below.
    const std::string previous = saved ? saved : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::LogCapture log;
    auto player = OpenAudioPlayer(SmallLibrary());
    // Put back before the first assertion, since a failing ASSERT returns at once and would leave
    // the false driver name to later tests.
    SDL_setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsSilent());
    EXPECT_EQ(log.Texts().size(), 1u);
    EXPECT_TRUE(log.Contains("runs silently"));
}

// SDL's dummy driver: a device that mixes into nothing, so the mixer really runs.
class MixerAudioPlayerTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the tests can use player without
    // checking it for null.
    void SetUp() override {
        std::string error;
        player = MixerAudioPlayer::Open(error, library);
        if (!player)
            GTEST_SKIP() << "no audio driver at all: " << error;
    }
    // Declared before the player that is opened on it: members are destroyed in reverse order, so
    // the library outlives the player.
    SoundLibrary library = SmallLibrary();
    std::unique_ptr<MixerAudioPlayer> player;
};

TEST_F(MixerAudioPlayerTest, PlaysEffectsAndSetsTheMasterVolumes) {
    EXPECT_FALSE(player->IsSilent());
    EXPECT_TRUE(player->PlayEffect("Pop"));
    EXPECT_TRUE(player->PlayEffect("Pop"));
    EXPECT_GE(player->PlayingEffects(), 1);
    EXPECT_FALSE(player->PlayEffect("Bang"));
    player->SetEffectsVolume(0);
    player->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(player->EffectsVolume(), 0);
    EXPECT_FLOAT_EQ(player->MusicVolume(), 0.5f);
    // An argument of -1 asks SDL_mixer for the volume without changing it.
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    // Music and effects keep their headroom under the master volumes.
    EXPECT_EQ(Mix_VolumeMusic(-1),
              static_cast<int>(std::lround(0.5f * kMusicGain * MIX_MAX_VOLUME)));
    // The channel keeps its own gain although the master volume is 0, as SDL_mixer holds the two
    // apart.
    EXPECT_EQ(Mix_Volume(0, -1), static_cast<int>(std::lround(kEffectGain * MIX_MAX_VOLUME)));
}

TEST_F(MixerAudioPlayerTest, MusicNotYetMadeIsMadeAsideAndStartsOnTheMainThread) {
    ASSERT_TRUE(player->PlayMusic("Tune"));
    // The name is set as soon as the piece is accepted, before any sound is heard.
    EXPECT_EQ(player->CurrentMusic(), "Tune");
    // A generous limit, so a slow machine passes and a piece that never starts fails the test
    // rather than hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!player->MusicStarted() && std::chrono::steady_clock::now() < deadline) {
        // Stands in for the frame loop: the finished music is waiting in this queue to be started.
        Engine::MainThreadQueue::Process().Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(player->MusicStarted());
    EXPECT_TRUE(library.IsMade("Tune"));
    // Muting silences it without stopping it.
    player->SetMusicVolume(0);
    EXPECT_TRUE(Mix_PlayingMusic());
    player->StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(player->CurrentMusic(), "");
    // Made once, the music starts at once the next time.
    ASSERT_TRUE(player->PlayMusic("Tune"));
    // No drain comes before this check, so a piece already made must start inside PlayMusic
    // itself.
    EXPECT_TRUE(player->MusicStarted());
}

}  // namespace

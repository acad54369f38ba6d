/*
 * Checks that sounds asked for by name reach the audio player through the sound table, and that
 * the two mute switches work, are stored, and come back on the next start. Tests call the static
 * controller and read the results from a recording player, the log or the stored progress. The
 * switch tests run once for effects and once for music, from a row of function pointers, so both
 * switches are held to the same rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlowTestFixture.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "platform/audio/SoundLibrary.h"
#include "playkit/sound/GameSounds.h"

namespace {

using PuzzleGame::UserProgress;

// Adds nothing to the flow fixture. It only gives these tests their own suite name.
class SoundControllerTest : public FlowTest {};

TEST_F(SoundControllerTest, EffectsPlayOnceByTheirNames) {
    SoundController::PlaySFXSound(CommonText::NAME_SFX_DROP_BLOCK);
    SoundController::PlaySFXSound("Combo8");
    EXPECT_EQ(player->PlayedEffects(), (std::vector<std::string>{"Drop Block", "Combo8"}));
}

TEST_F(SoundControllerTest, MusicPlaysLoopingByItsName) {
    SoundController::PlayBackgroundMusic(CommonText::NAME_BACKGROUND_MUSIC_1);
    EXPECT_EQ(player->CurrentMusic(), "BGM_1");
    EXPECT_TRUE(player->MusicLoops());
}

TEST_F(SoundControllerTest, WithoutATableOfItsOwnTheControllerPlaysTheGameSounds) {
    // With no table set, the controller falls back to the game's own, so a missing setup does not
    // leave the game silent.
    SoundController::Instance()->soundConfig = nullptr;
    SoundController::PlaySFXSound("Combo3");
    SoundController::PlayBackgroundMusic(CommonText::NAME_BACKGROUND_MUSIC_1);
    EXPECT_EQ(player->PlayedEffects(), std::vector<std::string>{"Combo3"});
    EXPECT_EQ(player->CurrentMusic(), "BGM_1");
}

TEST_F(SoundControllerTest, UnknownNamesPlayNothingAndAreLogged) {
    // The combo sounds end at Combo8, so Combo9 is the first name past them. An unknown name is
    // logged and nothing is played in its place.
    SoundController::PlaySFXSound("Combo9");
    SoundController::PlayBackgroundMusic("BGM_2");
    EXPECT_TRUE(player->PlayedEffects().empty());
    EXPECT_TRUE(player->CurrentMusic().empty());
    EXPECT_TRUE(log.Contains("Sound effect not found: Combo9"));
    EXPECT_TRUE(log.Contains("Background music not found: BGM_2"));
}

TEST_F(SoundControllerTest, TheClipComesFromTheTableNotTheName) {
    // The key stays the beep while its clip becomes the timer tic. The player must receive the
    // value, which shows that the name is only a lookup key.
    sounds.soundEffectList[CommonText::NAME_SFX_BEEP] = CommonText::NAME_SFX_TIMER_TIC;
    SoundController::PlaySFXSound(CommonText::NAME_SFX_BEEP);
    EXPECT_EQ(player->PlayedEffects(), std::vector<std::string>{"Timer Tic"});
}

TEST_F(SoundControllerTest, TheAudioLibraryHasAClipForEveryNameTheGamePlays) {
    // The table and the audio library are separate, so a name can be in one and missing in the
    // other. Checking each name here finds that before a player misses a sound.
    for (const std::string& name : GameSounds::SoundEffectNames())
        EXPECT_TRUE(Engine::Audio::SoundLibrary::Shared().Has(name)) << name;
    for (const std::string& name : GameSounds::BackgroundMusicNames())
        EXPECT_TRUE(Engine::Audio::SoundLibrary::Shared().Has(name)) << name;
}

TEST_F(SoundControllerTest, TheGameTableHoldsEveryCommonSoundAndTheEightComboSounds) {
    const auto effects = GameSounds::SoundEffectNames();
    // The count is exact, so adding or removing an effect means changing it here as well.
    EXPECT_EQ(effects.size(), 19u);
    for (const char* name :
         {CommonText::NAME_SFX_CLICK_BUTTON, CommonText::NAME_SFX_CRUSH_LINE,
          CommonText::NAME_SFX_CLEAR_BOARD, CommonText::NAME_SFX_REFUSE_DROP, "Combo1", "Combo8"}) {
        EXPECT_TRUE(sounds.GetSoundEffect(name).has_value()) << name;
    }
    EXPECT_FALSE(sounds.GetSoundEffect("Combo0").has_value());
    EXPECT_TRUE(sounds.GetBackgroundMusic(CommonText::NAME_BACKGROUND_MUSIC_1).has_value());
}

// The two mute switches, one row each.
struct MuteSwitch {
    // Used as the suffix of the generated test names, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    void (*mute)(bool);
    bool (*isMute)();
    // A pointer to a member function, which is called on the fixture's player.
    float (Engine::Audio::IAudioPlayer::*volume)() const;
    float normalVolume;
    bool (UserProgress::*stored)() const;
    // The key as it is written in storage, checked apart from the accessor. Renaming it would make
    // players lose the setting they saved.
    const char* storedKey;
};

class MuteSwitchTest : public FlowTest, public ::testing::WithParamInterface<MuteSwitch> {};

TEST_P(MuteSwitchTest, MutingSilencesAndUnmutingRestoresTheNormalVolume) {
    const MuteSwitch& s = GetParam();
    s.mute(true);
    // The volume is exactly zero and not merely low, because the mute check recognises nothing
    // else.
    EXPECT_EQ((player->*s.volume)(), 0.0f);
    EXPECT_TRUE(s.isMute());
    s.mute(false);
    EXPECT_EQ((player->*s.volume)(), s.normalVolume);
    EXPECT_FALSE(s.isMute());
}

TEST_P(MuteSwitchTest, TheSwitchIsStoredAndReadBackByTheNextStart) {
    const MuteSwitch& s = GetParam();
    s.mute(true);
    EXPECT_TRUE(StoredProgressFlag(s.storedKey));

    // The restart makes the next read come from storage instead of memory. Both values are tried,
    // since one of them could be just the default.
    RestartProcess();
    EXPECT_TRUE((UserProgress::Current().*s.stored)());
    s.mute(false);
    RestartProcess();
    EXPECT_FALSE((UserProgress::Current().*s.stored)());
}

TEST_P(MuteSwitchTest, OnlyAVolumeOfExactlyZeroCountsAsMuted) {
    const MuteSwitch& s = GetParam();
    // Both volumes are set so that one body serves either row. At 0.0001 nothing counts as muted,
    // however faint it would be.
    SoundController::SetSoundEffectVolume(0.0001f);
    SoundController::SetBackgroundMusicVolume(0.0001f);
    EXPECT_FALSE(s.isMute());
    SoundController::SetSoundEffectVolume(0);
    SoundController::SetBackgroundMusicVolume(0);
    EXPECT_TRUE(s.isMute());
}

// Two rows, one for each switch. The lambda names the runs Effects and Music in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Switches, MuteSwitchTest,
    ::testing::Values(MuteSwitch{"Effects", SoundController::MuteSoundEffect,
                                 SoundController::IsSFXMute,
                                 &Engine::Audio::IAudioPlayer::EffectsVolume,
                                 CommonValue::VOLUME_SFX, &UserProgress::IsSFXMuted, "isSFXMuted"},
                      MuteSwitch{"Music", SoundController::MuteBackgroundMusic,
                                 SoundController::IsBackgroundMusicMute,
                                 &Engine::Audio::IAudioPlayer::MusicVolume, CommonValue::VOLUME_BGM,
                                 &UserProgress::IsBackgroundMusicMuted, "isBackgroundMusicMuted"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundControllerTest, MutingMusicLeavesItPlaying) {
    SoundController::PlayBackgroundMusic(CommonText::NAME_BACKGROUND_MUSIC_1);
    SoundController::MuteBackgroundMusic(true);
    // The track is not started again after unmuting. It is still the current one because muting
    // changes the volume and does not stop it.
    SoundController::MuteBackgroundMusic(false);
    EXPECT_EQ(player->CurrentMusic(), "BGM_1");
    EXPECT_EQ(player->MusicVolume(), 0.5f);
}

TEST_F(SoundControllerTest, TheStartRestoresTheStoredSwitchesAfterStartingTheMusic) {
    SoundController::MuteSoundEffect(true);
    RestartProcess();
    // The player has to be in place before the start, which begins the music and applies the
    // stored switches to it.
    InstallSilentPlayer();

    SoundController::StartFromProgress();

    EXPECT_EQ(player->CurrentMusic(), "BGM_1");
    // Only effects were muted before the restart, so they come back at 0 while the music has its
    // normal volume. One stored switch does not affect the other.
    EXPECT_EQ(player->EffectsVolume(), 0.0f);
    EXPECT_EQ(player->MusicVolume(), CommonValue::VOLUME_BGM);
}

}  // namespace

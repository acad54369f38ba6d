/*
 * Routes the game's sound requests to the current player and keeps the mute settings in the user's
 * progress. Play calls turn a key into a clip through the SoundConfig, while mute calls set a
 * volume and save the choice. Volumes live in the player, so SetPlayer has to come before
 * StartFromProgress for the saved settings to reach that player.
 */
#include "flow/services/sound/SoundController.h"

#include "flow/services/sound/SilentSoundPlayer.h"
#include "flow/services/sound/SoundConfig.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/UserProgress.h"

namespace {

// A static inside a function is initialised on first use, so the order of static initialisation
// elsewhere does not matter.
ISoundPlayer*& CurrentPlayer() {
    static ISoundPlayer* player = nullptr;
    return player;
}

}  // namespace

void SoundController::SetPlayer(ISoundPlayer* player) {
    CurrentPlayer() = player;
}

// Without a player set, calls reach one shared silent player, which still remembers its volumes,
// so the mute queries keep working.
ISoundPlayer& SoundController::Player() {
    static SilentSoundPlayer silent;
    ISoundPlayer* player = CurrentPlayer();
    return player ? *player : silent;
}

// A config assigned to the instance takes precedence over the main one.
const SoundConfig& SoundController::Config() {
    const SoundConfig* config = Instance()->soundConfig;
    return config ? *config : SoundConfig::Main();
}

void SoundController::SetSoundEffectVolume(float volume) {
    Player().SetSoundEffectVolume(volume);
}

void SoundController::SetBackgroundMusicVolume(float volume) {
    Player().SetBackgroundMusicVolume(volume);
}

void SoundController::PlayBackgroundMusic(const std::string& key) {
    // A key without a clip is ignored, and the current music plays on.
    if (const auto clip = Config().GetBackgroundMusic(key))
        Player().PlayBackgroundMusic(*clip, true);
}

void SoundController::PlaySFXSound(const std::string& key) {
    if (const auto clip = Config().GetSoundEffect(key))
        Player().PlaySoundEffect(*clip);
}

void SoundController::MuteBackgroundMusic(bool isMute) {
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    progress.SetIsBackgroundMusicMuted(isMute);
    SetBackgroundMusicVolume(isMute ? 0 : CommonValue::VOLUME_BGM);
    progress.Save();
}

void SoundController::MuteSoundEffect(bool isMute) {
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    progress.SetIsSFXMuted(isMute);
    SetSoundEffectVolume(isMute ? 0 : CommonValue::VOLUME_SFX);
    progress.Save();
}

// Mute is read from the player's volume, not from the progress, so a volume set to 0 directly also
// counts as muted.
bool SoundController::IsSFXMute() {
    return Player().SoundEffectVolume() == 0;
}

bool SoundController::IsBackgroundMusicMute() {
    return Player().BackgroundMusicVolume() == 0;
}

void SoundController::StartFromProgress() {
    SetSoundEffectVolume(CommonValue::VOLUME_SFX);
    SetBackgroundMusicVolume(CommonValue::VOLUME_BGM);
    PlayBackgroundMusic(CommonText::NAME_BACKGROUND_MUSIC_1);
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    // The mute calls come last because they settle the final volumes: 0 when muted, the standard
    // volume otherwise. Each also saves the flag it was given.
    MuteBackgroundMusic(progress.IsBackgroundMusicMuted());
    MuteSoundEffect(progress.IsSFXMuted());
}

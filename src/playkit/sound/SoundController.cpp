/*
 * Routes sound requests to the current audio player: a name becomes a clip through the table, and
 * without a clip nothing is played. Muting is volume 0, read back from the player, while the
 * progress record holds the copy for the next start.
 */
#include "playkit/sound/SoundController.h"

#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "persistence/UserProgress.h"
#include "platform/audio/Audio.h"
#include "playkit/sound/SoundConfig.h"

const SoundConfig& SoundController::Config() {
    const SoundConfig* config = Instance()->soundConfig;
    return config ? *config : SoundConfig::Main();
}

void SoundController::SetSoundEffectVolume(float volume) {
    Engine::Audio::Current().SetEffectsVolume(volume);
}

void SoundController::SetBackgroundMusicVolume(float volume) {
    Engine::Audio::Current().SetMusicVolume(volume);
}

void SoundController::PlayBackgroundMusic(const std::string& key) {
    if (const auto clip = Config().GetBackgroundMusic(key))
        Engine::Audio::Current().PlayMusic(*clip, true);
}

void SoundController::PlaySFXSound(const std::string& key) {
    if (const auto clip = Config().GetSoundEffect(key))
        Engine::Audio::Current().PlayEffect(*clip);
}

void SoundController::MuteBackgroundMusic(bool isMute) {
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    progress.SetIsBackgroundMusicMuted(isMute);
    // Unmuting returns to VOLUME_BGM, so another volume set earlier through
    // SetBackgroundMusicVolume is not restored.
    SetBackgroundMusicVolume(isMute ? 0 : CommonValue::VOLUME_BGM);
    progress.Save();
}

void SoundController::MuteSoundEffect(bool isMute) {
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    progress.SetIsSFXMuted(isMute);
    SetSoundEffectVolume(isMute ? 0 : CommonValue::VOLUME_SFX);
    progress.Save();
}

bool SoundController::IsSFXMute() {
    // Reads the live volume, so effects set to 0 directly also count as muted, although the
    // progress record was not touched.
    return Engine::Audio::Current().EffectsVolume() == 0;
}

bool SoundController::IsBackgroundMusicMute() {
    return Engine::Audio::Current().MusicVolume() == 0;
}

void SoundController::StartFromProgress() {
    SetSoundEffectVolume(CommonValue::VOLUME_SFX);
    SetBackgroundMusicVolume(CommonValue::VOLUME_BGM);
    PlayBackgroundMusic(CommonText::NAME_BACKGROUND_MUSIC_1);
    // The stored switches come last because each sets its volume again: with music muted, the
    // VOLUME_BGM set above becomes 0. Applied earlier, they would be overwritten by the normal
    // volumes.
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    MuteBackgroundMusic(progress.IsBackgroundMusicMuted());
    MuteSoundEffect(progress.IsSFXMuted());
}

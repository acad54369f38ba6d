#pragma once
#include <string>

#include "framework/MonoSingleton.h"

class SoundConfig;

// Plays the game's music and effects by their CommonText names through the process's audio
// player and keeps the two mute switches: the player's master volumes, mirrored in the progress
// record so that the next start restores them. The volumes live in the player, so they outlast
// scenes.
class SoundController : public Quillo::MonoSingleton<SoundController> {
public:
    static void SetSoundEffectVolume(float volume);
    static void SetBackgroundMusicVolume(float volume);
    // Looks the clip up in the table; when found, plays it as looping music.
    static void PlayBackgroundMusic(const std::string& key);
    // Looks the clip up in the table; when found, plays it once.
    static void PlaySFXSound(const std::string& key);
    // Stores the switch in the progress record and sets the music volume to 0 or VOLUME_BGM.
    static void MuteBackgroundMusic(bool isMute);
    // Stores the switch in the progress record and sets the effects volume to 0 or VOLUME_SFX.
    static void MuteSoundEffect(bool isMute);
    // True when the volume is exactly 0.
    static bool IsSFXMute();
    static bool IsBackgroundMusicMute();

    // The start of the game: normal volumes, the first music, then the stored switches.
    static void StartFromProgress();

    // The table clips are looked up in (default: SoundConfig::Main()).
    const SoundConfig* soundConfig = nullptr;

private:
    static const SoundConfig& Config();
};

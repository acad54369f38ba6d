#pragma once
#include "flow/services/sound/ISoundPlayer.h"

// Keeps the master volumes and plays nothing: the player of a run without an audio device, and
// the base of the recording player of the tests.
class SilentSoundPlayer : public ISoundPlayer {
public:
    void SetSoundEffectVolume(float volume) override { soundEffectVolume_ = volume; }
    float SoundEffectVolume() const override { return soundEffectVolume_; }
    void SetBackgroundMusicVolume(float volume) override { backgroundMusicVolume_ = volume; }
    float BackgroundMusicVolume() const override { return backgroundMusicVolume_; }

    void PlayBackgroundMusic(const std::string&, bool) override {}
    void PlaySoundEffect(const std::string&) override {}

private:
    float soundEffectVolume_ = 1;
    float backgroundMusicVolume_ = 1;
};

#pragma once
#include <string>

// The audio playback the game needs: two master volumes (0 = silent), looping background music
// and one-shot effects, clips named by the SoundConfig table. The desktop implementation plays
// through the audio device; without one the game runs on a silent player.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    virtual void SetSoundEffectVolume(float volume) = 0;
    virtual float SoundEffectVolume() const = 0;
    virtual void SetBackgroundMusicVolume(float volume) = 0;
    virtual float BackgroundMusicVolume() const = 0;

    // Replaces the music playing, without fade-in.
    virtual void PlayBackgroundMusic(const std::string& clip, bool loop) = 0;
    virtual void PlaySoundEffect(const std::string& clip) = 0;
};

#pragma once
#include <string>

namespace Engine::Audio {

// The audio playback service: one-shot effects and one looping music track by name, under two
// master volumes (0 is silent, 1 full). A silenced track keeps playing unheard.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    // False (and a log line) for a name the sound library does not have.
    virtual bool PlayEffect(const std::string& name) = 0;
    // Starts the music at once, replacing what played before.
    virtual bool PlayMusic(const std::string& name, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    // The music playing now; empty when none.
    virtual const std::string& CurrentMusic() const = 0;

    // Clamped into 0 ... 1.
    virtual void SetEffectsVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float EffectsVolume() const = 0;
    virtual float MusicVolume() const = 0;

    // True when nothing is heard whatever is played (no audio device).
    virtual bool IsSilent() const = 0;
};

}  // namespace Engine::Audio

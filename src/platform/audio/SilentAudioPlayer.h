#pragma once
#include <string>
#include <vector>

#include "platform/audio/IAudioPlayer.h"
#include "platform/audio/SoundLibrary.h"

namespace Engine::Audio {

// Plays nothing but keeps the volumes and what was asked for: the player when there is no audio
// device (tests, CI, headless runs), and what tests read to see which sounds the game played.
class SilentAudioPlayer : public IAudioPlayer {
public:
    explicit SilentAudioPlayer(SoundLibrary& library = SoundLibrary::Shared())
        : library_(library) {}

    bool PlayEffect(const std::string& name) override;
    bool PlayMusic(const std::string& name, bool loop = true) override;
    void StopMusic() override;
    const std::string& CurrentMusic() const override { return music_; }

    void SetEffectsVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume_; }
    float MusicVolume() const override { return musicVolume_; }
    bool IsSilent() const override { return true; }

    // Every effect played, in order, and whether the music loops.
    const std::vector<std::string>& PlayedEffects() const { return played_; }
    bool MusicLoops() const { return loop_; }

private:
    SoundLibrary& library_;
    std::vector<std::string> played_;
    std::string music_;
    bool loop_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace Engine::Audio

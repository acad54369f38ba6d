#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/IAudioPlayer.h"
#include "platform/audio/SoundLibrary.h"

namespace Engine::Audio {

// Plays through SDL_mixer on the default audio device: effects on mixing channels under the
// effects master volume, music on the music stream under its own. Music not yet synthesised is
// made on a worker thread and starts when it is ready (a frame loop must be running), so asking
// for it never stalls a frame.
class MixerAudioPlayer : public IAudioPlayer {
public:
    // Nullptr, with `error` set, when no audio device can be opened.
    static std::unique_ptr<MixerAudioPlayer> Open(std::string& error,
                                                  SoundLibrary& library = SoundLibrary::Shared());
    ~MixerAudioPlayer() override;
    MixerAudioPlayer(const MixerAudioPlayer&) = delete;
    MixerAudioPlayer& operator=(const MixerAudioPlayer&) = delete;

    bool PlayEffect(const std::string& name) override;
    bool PlayMusic(const std::string& name, bool loop = true) override;
    void StopMusic() override;
    const std::string& CurrentMusic() const override { return musicName_; }

    void SetEffectsVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume_; }
    float MusicVolume() const override { return musicVolume_; }
    bool IsSilent() const override { return false; }

    // Effects sounding right now.
    int PlayingEffects() const;
    // The current music is ready and playing (it may still be being synthesised).
    bool MusicStarted() const { return music_ != nullptr; }

private:
    explicit MixerAudioPlayer(SoundLibrary& library) : library_(library) {}
    Mix_Chunk* Chunk(const std::string& name);
    void StartMusic(const SoundClip& clip);
    void Prepare(const std::string& name);
    void OnPrepared(const std::string& name, SoundClip clip);
    void ReleaseMusic();

    SoundLibrary& library_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::string musicWav_;  // the playing music's file bytes, which the mixer reads as it plays
    Mix_Music* music_ = nullptr;
    std::string musicName_;
    bool musicLoops_ = true;
    std::thread worker_;
    bool preparing_ = false;
    std::shared_ptr<const int> alive_ =
        std::make_shared<const int>(0);  // for completions posted late
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool opened_ = false;
};

}  // namespace Engine::Audio

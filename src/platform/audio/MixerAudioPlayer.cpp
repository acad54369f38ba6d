/*
 * Plays effects and music through SDL_mixer. Effects are encoded as WAV, loaded on first use and
 * cached in chunks_. PlayMusic starts a piece that is already made; otherwise Prepare synthesises
 * it on worker_, and the clip returns through the main thread queue to OnPrepared, which stores it
 * and starts whatever musicName_ asks for by then. The worker only runs the maker it was handed
 * and posts the result, leaving the player's fields and the library to the main thread.
 */
#include "platform/audio/MixerAudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/audio/MixLevels.h"
#include "platform/audio/Wav.h"

namespace Engine::Audio {
namespace {

constexpr int kChannels = 16;  // effects that can sound at once
// At 44100 Hz this is about 23 ms of sound a buffer.
constexpr int kBufferFrames = 1024;

// SDL_mixer's scale ends at 128, so 0.45 becomes 57.6 and rounds to 58.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioPlayer> MixerAudioPlayer::Open(std::string& error,
                                                         SoundLibrary& library) {
    std::unique_ptr<MixerAudioPlayer> player(new MixerAudioPlayer(library));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // From here the destructor has the device to shut down; on the returns above it finds false
    // and leaves the mixer alone.
    player->opened_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, MixerVolume(kEffectGain));  // under the master volume, for headroom
    player->SetEffectsVolume(1);
    player->SetMusicVolume(1);
    return player;
}

MixerAudioPlayer::~MixerAudioPlayer() {
    // Destroying a joinable std::thread ends the program, so a synthesis under way is waited for.
    // Its completion may still be queued afterwards; alive_ expires with the player, and the
    // completion then does nothing.
    if (worker_.joinable())
        worker_.join();
    if (!opened_)
        return;
    // Sounds are halted and freed while the mixer is still open; closing it comes last.
    Mix_HaltChannel(-1);
    ReleaseMusic();
    for (auto& [name, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioPlayer::Chunk(const std::string& name) {
    if (const auto it = chunks_.find(name); it != chunks_.end())
        return it->second;
    const SoundClip* clip = library_.Find(name);
    if (!clip || clip->Empty())
        return nullptr;
    // The mixer converts the file to the device's format as it loads it.
    const std::string wav = EncodeWav(*clip);
    // A loaded chunk has its own samples, so wav may go at the end of this call, unlike musicWav_.
    // Failures are not cached, and the next request tries again.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Debug::LogWarning("Audio: cannot load \"" + name + "\": " + Mix_GetError());
        return nullptr;
    }
    chunks_[name] = chunk;
    return chunk;
}

bool MixerAudioPlayer::PlayEffect(const std::string& name) {
    Mix_Chunk* chunk = Chunk(name);
    if (!chunk) {
        if (!library_.Has(name))
            Debug::LogWarning("Audio: no sound named \"" + name + "\"");
        return false;
    }
    // With every channel busy the new sound takes the one that has played longest.
    if (Mix_PlayChannel(-1, chunk, 0) < 0) {
        Mix_HaltChannel(Mix_GroupOldest(-1));
        Mix_PlayChannel(-1, chunk, 0);
    }
    return true;
}

bool MixerAudioPlayer::PlayMusic(const std::string& name, bool loop) {
    if (!library_.Has(name)) {
        Debug::LogWarning("Audio: no music named \"" + name + "\"");
        return false;
    }
    // An unknown name has returned by now and leaves the old music playing. The release also
    // clears musicName_, so the new name is set after it.
    ReleaseMusic();
    musicName_ = name;
    musicLoops_ = loop;
    if (library_.IsMade(name)) {
        StartMusic(*library_.Find(name));
    } else {
        Prepare(name);
    }
    return true;
}

void MixerAudioPlayer::Prepare(const std::string& name) {
    if (preparing_)
        return;  // the one being made now is followed up when it is done
    // With preparing_ false the last worker has already posted its clip, so this join is short. It
    // is needed because assigning over a joinable thread ends the program.
    if (worker_.joinable())
        worker_.join();
    preparing_ = true;
    std::weak_ptr<const int> alive = alive_;
    worker_ = std::thread([this, alive, name, make = library_.MakerOf(name)] {
        SoundClip clip = make ? make() : SoundClip{};
        MainThreadQueue::Process().Post([this, alive, name, clip = std::move(clip)]() mutable {
            if (!alive.expired())
                OnPrepared(name, std::move(clip));
        });
    });
}

void MixerAudioPlayer::OnPrepared(const std::string& name, SoundClip clip) {
    // Cleared first, or the Prepare below would return at once. If B is requested while A is being
    // made, A is stored here and then B is started or prepared.
    preparing_ = false;
    library_.Store(name, std::move(clip));
    if (musicName_.empty() || music_)
        return;
    if (library_.IsMade(musicName_)) {
        StartMusic(*library_.Find(musicName_));
    } else {
        Prepare(musicName_);  // another piece was asked for meanwhile
    }
}

void MixerAudioPlayer::StartMusic(const SoundClip& clip) {
    if (clip.Empty())
        return;
    // The mixer reads from these bytes, not from a copy, so they must stay unchanged until music_
    // is freed.
    musicWav_ = EncodeWav(clip);
    music_ = Mix_LoadMUSType_RW(
        SDL_RWFromConstMem(musicWav_.data(), static_cast<int>(musicWav_.size())), MUS_WAV, 1);
    if (!music_ || Mix_PlayMusic(music_, musicLoops_ ? -1 : 1) != 0) {
        Debug::LogWarning("Audio: cannot play \"" + musicName_ + "\": " + Mix_GetError());
        if (music_)
            Mix_FreeMusic(music_);
        music_ = nullptr;
        musicWav_.clear();
        return;
    }
    Mix_VolumeMusic(MixerVolume(musicVolume_ * kMusicGain));
}

void MixerAudioPlayer::StopMusic() {
    ReleaseMusic();
}

// The music goes before the bytes it reads. Clearing the name also tells a pending OnPrepared to
// store its clip without starting anything.
void MixerAudioPlayer::ReleaseMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    musicWav_.clear();
    musicName_.clear();
}

void MixerAudioPlayer::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_MasterVolume(MixerVolume(effectsVolume_));
}

// Effects get their gain from the channel volume set in Open, under the master volume; music has a
// single volume, so kMusicGain is multiplied in here.
void MixerAudioPlayer::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(MixerVolume(musicVolume_ * kMusicGain));
}

int MixerAudioPlayer::PlayingEffects() const {
    return Mix_Playing(-1);
}

}  // namespace Engine::Audio

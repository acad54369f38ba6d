/*
 * Opens an audio player and keeps the current one. OpenAudioPlayer only creates a player;
 * installing it is left to the caller through SetCurrent. While Installed holds null, Current
 * hands out Fallback instead, so it has a player to return at any time.
 */
#include "platform/audio/Audio.h"

#include "platform/Log.h"
#include "platform/audio/MixerAudioPlayer.h"
#include "platform/audio/SilentAudioPlayer.h"

namespace Engine::Audio {
namespace {

std::unique_ptr<IAudioPlayer>& Installed() {
    static std::unique_ptr<IAudioPlayer> player;
    return player;
}

IAudioPlayer& Fallback() {
    static SilentAudioPlayer silent;
    return silent;
}

}  // namespace

std::unique_ptr<IAudioPlayer> OpenAudioPlayer(SoundLibrary& library) {
    std::string error;
    if (auto mixer = MixerAudioPlayer::Open(error, library))
        return mixer;
    Debug::Log("Audio: no audio device (" + error + "); the game runs silently");
    return std::make_unique<SilentAudioPlayer>(library);
}

IAudioPlayer& Current() {
    const auto& installed = Installed();
    return installed ? *installed : Fallback();
}

std::unique_ptr<IAudioPlayer> SetCurrent(std::unique_ptr<IAudioPlayer> player) {
    // The swap leaves the old player in the parameter, so its lifetime passes to the caller.
    std::swap(Installed(), player);
    return player;
}

}  // namespace Engine::Audio

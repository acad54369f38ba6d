#include "platform/audio/SilentAudioPlayer.h"

#include <algorithm>

#include "platform/Log.h"

namespace Engine::Audio {

bool SilentAudioPlayer::PlayEffect(const std::string& name) {
    // Known names only, as a real player would, so a misspelt sound shows up in tests too.
    if (!library_.Has(name)) {
        Debug::LogWarning("Audio: no sound named \"" + name + "\"");
        return false;
    }
    played_.push_back(name);
    return true;
}

bool SilentAudioPlayer::PlayMusic(const std::string& name, bool loop) {
    if (!library_.Has(name)) {
        Debug::LogWarning("Audio: no music named \"" + name + "\"");
        return false;
    }
    music_ = name;
    loop_ = loop;
    return true;
}

void SilentAudioPlayer::StopMusic() {
    music_.clear();
}

void SilentAudioPlayer::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioPlayer::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace Engine::Audio

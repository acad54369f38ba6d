#pragma once
#include <memory>

#include "platform/audio/IAudioPlayer.h"
#include "platform/audio/SoundLibrary.h"

namespace Engine::Audio {

// The player for this process: SDL_mixer on the default audio device, or, when there is none,
// a silent player (and one log line saying so).
std::unique_ptr<IAudioPlayer> OpenAudioPlayer(SoundLibrary& library = SoundLibrary::Shared());

// The player the game plays through. Until one is set it is a silent player of its own.
IAudioPlayer& Current();
// Makes `player` current (nullptr goes back to the silent one); returns the one it replaces.
std::unique_ptr<IAudioPlayer> SetCurrent(std::unique_ptr<IAudioPlayer> player);

}  // namespace Engine::Audio

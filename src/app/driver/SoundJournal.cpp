/*
 * Passes each request to the silent player first and records the name only if that player reports
 * it as played.
 */
#include "app/driver/SoundJournal.h"

namespace App {

bool SoundJournal::PlayEffect(const std::string& name) {
    const bool played = SilentAudioPlayer::PlayEffect(name);
    if (played)
        played_.push_back(name);
    return played;
}

bool SoundJournal::PlayMusic(const std::string& name, bool loop) {
    const bool played = SilentAudioPlayer::PlayMusic(name, loop);
    if (played)
        played_.push_back(name);
    return played;
}

}  // namespace App

#pragma once
#include <string>
#include <vector>

#include "platform/audio/SilentAudioPlayer.h"

namespace App {

// The driver's audio: silent, and it writes down every effect and music track the game started,
// in order.
class SoundJournal : public Engine::Audio::SilentAudioPlayer {
public:
    bool PlayEffect(const std::string& name) override;
    bool PlayMusic(const std::string& name, bool loop = true) override;

    const std::vector<std::string>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<std::string> played_;
};

}  // namespace App

#pragma once
#include <string>
#include <vector>

#include "flow/services/sound/SilentSoundPlayer.h"

// A silent player that writes down what it was asked to play, for tests and the automation
// driver.
class RecordingSoundPlayer : public SilentSoundPlayer {
public:
    void PlayBackgroundMusic(const std::string& clip, bool loop) override {
        music = clip;
        musicLoops = loop;
    }
    void PlaySoundEffect(const std::string& clip) override { effects.push_back(clip); }

    std::string music;
    bool musicLoops = false;
    std::vector<std::string> effects;
};

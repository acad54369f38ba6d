/*
 * Builds the lists of sound names and enters each name into a SoundConfig as both key and clip.
 * FillSoundConfig reads the two lists, so a name added to either reaches the table with no further
 * change.
 */
#include "playkit/sound/GameSounds.h"

#include "persistence/CommonText.h"
#include "playkit/sound/SoundConfig.h"

namespace GameSounds {

std::vector<std::string> SoundEffectNames() {
    using T = CommonText;
    std::vector<std::string> names = {
        T::NAME_SFX_DROP_BLOCK,
        T::NAME_SFX_CRUSH_LINE,
        T::NAME_SFX_START_GAME,
        T::NAME_SFX_CLEAR_BOARD,
        T::NAME_SFX_ACHIEVE_HIGH_SCORE,
        T::NAME_SFX_TIMER_TIC,
        T::NAME_SFX_BEEP,
        T::NAME_SFX_RESULT,
        T::NAME_SFX_SELECT,
        T::NAME_SFX_REFUSE_DROP,
        T::NAME_SFX_CLICK_BUTTON,
    };
    // Counts from 1 up to and including kComboSoundCount, so the last suffix is 8 and none is 0.
    for (int combo = 1; combo <= kComboSoundCount; ++combo)
        names.push_back(T::PREFIX_SFX_COMBO + std::to_string(combo));
    return names;
}

std::vector<std::string> BackgroundMusicNames() {
    return {CommonText::NAME_BACKGROUND_MUSIC_1};
}

void FillSoundConfig(SoundConfig& config) {
    for (const std::string& name : SoundEffectNames())
        config.soundEffectList[name] = name;
    for (const std::string& name : BackgroundMusicNames())
        config.backgroundMusicList[name] = name;
}

}  // namespace GameSounds

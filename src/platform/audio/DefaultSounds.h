#pragma once
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace Engine::Audio {

class SoundLibrary;

// The game's own sounds, synthesised by our code, under the names the game plays them by:
//   effects  "Click Button", "Select", "Drop Block", "Crush Line", "Combo1" ... "Combo8" (each
//            a step higher than the one before), "Start Game", "Clear Board",
//            "Achieve High Score", "Timer Tic", "Beep", "Result";
//   music    "BGM_1", a calm loop of about 19 seconds that joins its start seamlessly.
void RegisterDefaultSounds(SoundLibrary& library);

const std::vector<std::string>& DefaultEffectNames();
const std::vector<std::string>& DefaultMusicNames();

// The combo chime of step `step` (1 ... 8): the higher the step, the higher the chime.
SoundClip MakeComboSound(int step);
// The pitch (MIDI note) the combo chime of `step` starts on.
float ComboBaseNote(int step);

}  // namespace Engine::Audio

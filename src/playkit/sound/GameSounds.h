#pragma once
#include <string>
#include <vector>

class SoundConfig;

// The names of every sound the game plays, for the audio layer to provide a clip for each.
namespace GameSounds {

// The combo sounds run from "Combo1" to this one.
inline constexpr int kComboSoundCount = 8;

// The CommonText effects, then "Combo1" ... "Combo8".
std::vector<std::string> SoundEffectNames();
// "BGM_1".
std::vector<std::string> BackgroundMusicNames();
// Files every name under a clip of the same name.
void FillSoundConfig(SoundConfig& config);

}  // namespace GameSounds

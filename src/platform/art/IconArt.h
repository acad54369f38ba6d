#pragma once
#include <string>
#include <vector>

#include "platform/art/SpriteLibrary.h"

namespace Engine::Art {

// White interface icons on a clear ground (tinted where they are used), by name without the
// "Icon_" prefix: "Settings", "Home", "Replay", "Music", "MusicOff", "Sound", "SoundOff",
// "Close", "Check", "Crown", "Star", "ChevronDown", "Play", "Pause".
const std::vector<std::string>& IconNames();
// An unknown name gives an empty sprite.
Sprite MakeIcon(const std::string& name, int size = 128);

// A gold coin with an embossed star.
Sprite MakeCoin(int size = 128);
// A cartoon glove pointing up: the tutorial's hand. `width` pixels wide, 1.25 times as tall.
Sprite MakePointingHand(int width = 160);

}  // namespace Engine::Art

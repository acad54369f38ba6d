#pragma once
#include <string>

// The current theme's icon of a quest colour; the brick of that colour while the theme's icon has
// no art yet, so a quest never shows as a blank square.
std::string QuestIconSprite(int targetIndex);

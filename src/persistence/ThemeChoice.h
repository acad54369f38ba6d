#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/theme/ThemePreset.h"

namespace PuzzleGame::ThemeChoice {

// The player's colour theme, by name, in the preference store. Kept apart from the game states'
// own theme ids: it is the player's setting for every mode.
inline constexpr const char* kPreferenceKey = "Theme";

// Makes the stored theme current. None stored, or a name no shipped theme has, gives the
// default theme (the latter with a warning in the log); the stored text is left as it is.
void ApplyStored();
// Makes the named theme current and stores the choice at once; false, changing nothing, for a
// name no shipped theme has.
bool Choose(std::string_view name);
// Makes the named theme current for this run only; false, changing nothing, for an unknown name.
bool Apply(std::string_view name);
// The current theme's name.
const std::string& CurrentName();
// The shipped themes' names, comma separated: for messages.
std::string ShippedNames();

}  // namespace PuzzleGame::ThemeChoice

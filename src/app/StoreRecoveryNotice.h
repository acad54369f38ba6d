#pragma once
#include <string>

#include "platform/PlayerPrefs.h"

namespace App {

// What the player is told when the preference store was found damaged and mended at start.
std::string StoreRecoveryText(const Engine::PrefsRecoveryReport& report);

// A band across the top of the screen with that text, above everything, letting the pointer
// through; it goes by itself after a few seconds.
void ShowStoreRecoveryNotice(const Engine::PrefsRecoveryReport& report);

}  // namespace App

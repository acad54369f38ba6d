#pragma once
#include <string>

#include "platform/PlayerPrefs.h"
#include "platform/World.h"

namespace App {

// What the player is told when the preference store was found damaged and mended at start.
std::string StoreRecoveryText(const Engine::PrefsRecoveryReport& report);

// What the player is told about the store opened at start: that it was mended, that progress
// cannot be saved, both, or nothing (empty).
std::string StoreNoticeText();

// When there is something to tell: a band across the top of the screen with the store's notice,
// above everything, letting the pointer through. It stays across scene loads, so whichever scene
// comes first the player sees it, and goes by itself ten seconds after the boot splash.
void ShowStoreNotice(Engine::World& world);

}  // namespace App

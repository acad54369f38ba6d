#pragma once
#include <filesystem>

#include "platform/Json.h"

namespace Scenario {

// A returning player's classic game in the middle, written into the store of `dataDir` before
// the program starts: one brick in the lower-left corner, a tray of a single cell, a domino and a
// square, so that slot 0 drops anywhere free.
inline constexpr int kMidGamePlayTime = 12;
inline constexpr int kMidGameTryCount = 4;
void StoreMidGame(const std::filesystem::path& dataDir);

// The classic game as the store of `dataDir` holds it (read with the program stopped, or between
// its writes); null when absent.
Engine::Json StoredClassicGame(const std::filesystem::path& dataDir);

}  // namespace Scenario

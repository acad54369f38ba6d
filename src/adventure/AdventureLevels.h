#pragma once
#include <string>

#include "adventure/data/MapRecords.h"

namespace PuzzleGame {

// A level of a pack as the game may play it, or why it may not: the pack's file or the level's
// file is missing or cannot be read. Reading never throws, so a player who asks for a broken
// level stays where they are with the message.
struct LevelLookup {
    const PackData* pack = nullptr;
    const LevelData* level = nullptr;  // null for a finished pack (index past its levels)
    std::string error;                 // empty when the pack (and the level, if any) are there

    bool IsPlayable() const { return error.empty() && level; }
};

LevelLookup FindAdventureLevel(const std::string& packName, int levelIndex);

}  // namespace PuzzleGame

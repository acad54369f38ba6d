/*
 * Reads the pack record first, because its level count decides whether a level is read at all, and
 * turns a missing or unreadable file into a message.
 */
#include "adventure/AdventureLevels.h"

#include "adventure/data/DataFileError.h"
#include "adventure/data/MapDataController.h"
#include "adventure/data/MapFiles.h"
#include "platform/Paths.h"

namespace PuzzleGame {

LevelLookup FindAdventureLevel(const std::string& packName, int levelIndex) {
    LevelLookup lookup;
    try {
        lookup.pack = MapDataController::GetPackDataFrom(packName);
        const std::filesystem::path folder = Engine::Paths::AssetData();
        if (!lookup.pack) {
            lookup.error = "The adventure pack '" + packName + "' is not available: no file " +
                           MapFiles::PackFilePath(folder, packName).string() + ".";
            return lookup;
        }
        // In a pack of 20 levels, index 20 returns here with the pack set, no level and no error:
        // finished, not broken.
        if (levelIndex >= lookup.pack->levelCount)
            return lookup;
        lookup.level = MapDataController::GetLevelDataFrom(packName, levelIndex);
        if (!lookup.level) {
            lookup.error =
                "Level " + std::to_string(levelIndex + 1) + " of the adventure pack '" + packName +
                "' is not available: no file " +
                MapFiles::LevelFilePath(folder, MapFiles::LevelName(packName, levelIndex))
                    .string() +
                ".";
        }
    } catch (const DataFileError& error) {
        // The pack may already be set when reading the level throws, so both pointers are cleared
        // and no half-filled result goes out.
        lookup.pack = nullptr;
        lookup.level = nullptr;
        lookup.error = "The adventure pack '" + packName + "' cannot be read: " + error.what();
    }
    return lookup;
}

}  // namespace PuzzleGame

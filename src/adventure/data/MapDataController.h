#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "adventure/data/MapFiles.h"
#include "adventure/data/MapRecords.h"

namespace PuzzleGame {

// Pack records by pack key and level records by level name, loaded on first use and kept for
// the life of the cache, so a changed file is seen only by a new cache. A missing file is
// remembered as "no record"; a file that cannot be read throws DataFileError and is not
// remembered, so the caller decides what the player sees.
class MapDataCache {
public:
    // Reads below the engine's asset data folder as it is at each load.
    MapDataCache() = default;
    explicit MapDataCache(std::filesystem::path assetFolder)
        : assetFolder_(std::move(assetFolder)) {}

    // Null when the pack has no file.
    const PackData* GetPackDataFrom(const std::string& packName);
    // The pack's levelCount; 0 when the pack has no file (check GetPackDataFrom to tell the two
    // apart).
    int GetLevelCount(const std::string& packName);
    // Null until the pack itself has been asked for, and when the level has no file.
    const LevelData* GetLevelDataFrom(const std::string& packName, int level);
    // The level of that name. A record whose name or level disagrees with the file name gets
    // the file name's values.
    const LevelData* GetLevelDataFrom(const std::string& levelName);

private:
    std::filesystem::path AssetFolder() const;

    std::optional<std::filesystem::path> assetFolder_;
    std::map<std::string, std::optional<PackData>, std::less<>> packs_;
    std::map<std::string, std::optional<LevelData>, std::less<>> levels_;
};

// The process-wide cache the game reads through.
class MapDataController {
public:
    static constexpr const char* STRING_NAME_DIRECTORY_MAP_FILES =
        MapFiles::STRING_NAME_DIRECTORY_MAP_FILES;
    static constexpr const char* STRING_NAME_DIRECTORY_PACK = MapFiles::STRING_NAME_DIRECTORY_PACK;
    static constexpr const char* STRING_NAME_DIRECTORY_LEVEL =
        MapFiles::STRING_NAME_DIRECTORY_LEVEL;

    static const PackData* GetPackDataFrom(const std::string& packName) {
        return Shared().GetPackDataFrom(packName);
    }
    static int GetLevelCount(const std::string& packName) {
        return Shared().GetLevelCount(packName);
    }
    static const LevelData* GetLevelDataFrom(const std::string& packName, int level) {
        return Shared().GetLevelDataFrom(packName, level);
    }
    static const LevelData* GetLevelDataFrom(const std::string& levelName) {
        return Shared().GetLevelDataFrom(levelName);
    }

private:
    static MapDataCache& Shared();
};

}  // namespace PuzzleGame

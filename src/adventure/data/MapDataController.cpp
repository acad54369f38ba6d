/*
 * Loads pack and level records from disk on request and answers from two maps afterwards. Both
 * lookups run in the same order: search the map, build the path, check the name, load, store. The
 * returned pointers aim into the map nodes, which std::map never moves, so they stay valid while
 * further records are added.
 */
#include "adventure/data/MapDataController.h"

#include <stdexcept>

#include "adventure/data/DataFileController.h"
#include "platform/Paths.h"

namespace PuzzleGame {

std::filesystem::path MapDataCache::AssetFolder() const {
    return assetFolder_ ? *assetFolder_ : Engine::Paths::AssetData();
}

const PackData* MapDataCache::GetPackDataFrom(const std::string& packName) {
    if (auto cached = packs_.find(packName); cached != packs_.end()) {
        return cached->second ? &*cached->second : nullptr;
    }
    // Built before the name is checked, because the error for a rejected name reports this path
    // too.
    const std::filesystem::path file = MapFiles::PackFilePath(AssetFolder(), packName);
    try {
        MapFiles::RequireValidPackKey(packName);
    } catch (const std::invalid_argument& error) {
        throw DataFileError(file, error.what());
    }
    // The right side of the assignment runs first, so a load that throws leaves no entry behind.
    auto& entry = packs_[packName] = DataFileController::LoadFile<PackData>(file);
    return entry ? &*entry : nullptr;
}

int MapDataCache::GetLevelCount(const std::string& packName) {
    const PackData* pack = GetPackDataFrom(packName);
    return pack ? pack->levelCount : 0;
}

const LevelData* MapDataCache::GetLevelDataFrom(const std::string& packName, int level) {
    // A pack remembered as having no file also counts as asked for; its levels are still looked
    // up.
    if (!packs_.contains(packName))
        return nullptr;
    return GetLevelDataFrom(MapFiles::LevelName(packName, level));
}

const LevelData* MapDataCache::GetLevelDataFrom(const std::string& levelName) {
    if (auto cached = levels_.find(levelName); cached != levels_.end()) {
        return cached->second ? &*cached->second : nullptr;
    }
    const std::filesystem::path file = MapFiles::LevelFilePath(AssetFolder(), levelName);
    MapFiles::LevelNameParts parts;
    try {
        parts = MapFiles::ParseLevelName(levelName);
    } catch (const std::invalid_argument& error) {
        throw DataFileError(file, error.what());
    }
    std::optional<LevelData> level = DataFileController::LoadFile<LevelData>(file);
    // The file name is what the pack refers to, so it wins over what the record says.
    if (level && (level->name != parts.packKey || level->level != parts.level)) {
        level->name = parts.packKey;
        level->level = parts.level;
    }
    auto& entry = levels_[levelName] = std::move(level);
    return entry ? &*entry : nullptr;
}

MapDataCache& MapDataController::Shared() {
    static MapDataCache cache;
    return cache;
}

}  // namespace PuzzleGame

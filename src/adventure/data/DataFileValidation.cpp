/*
 * Checks the encrypted pack and level files below an asset folder and collects readable findings
 * instead of stopping at the first fault. Packs go first, and each leaves its tile count in a map
 * under its file name; the level checks then use that map to tell whether a level's pack exists
 * and has a tile for it. Each listed file gets its own DataFileCheck, which the helpers fill with
 * a summary and problems. File names are the authority: names and level numbers inside the records
 * are compared against them.
 */
#include "adventure/data/DataFileValidation.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "adventure/data/DataEncryption.h"
#include "adventure/data/MapFiles.h"
#include "core/theme/DefaultTheme.h"
#include "persistence/CommonValue.h"

namespace PuzzleGame {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The ".bin" files of a folder in name order; none (and a problem) when the folder is missing.
std::vector<fs::path> DataFilesIn(const fs::path& folder, std::vector<DataFileCheck>& checks) {
    // The error_code overloads keep a file system failure from throwing, so it becomes a problem
    // in the report.
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        checks.push_back({folder, "", {"the folder does not exist"}});
        return {};
    }
    std::vector<fs::path> files;
    // A failed construction or increment sets `error` and ends the loop; the files found up to
    // then are still returned and checked.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == MapFiles::FILE_EXTENSION)
            files.push_back(it->path());
    }
    if (error)
        checks.push_back({folder, "", {"the folder cannot be listed: " + error.message()}});
    // Directory iteration has no defined order, so sorting is what keeps the report in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Turns a DataFileError into a problem of `check`, so one unreadable file does not end the run.
// Only the reason is kept, since the check already names the file. Other exception types pass
// through.
template <class Record>
std::optional<Record> Load(const fs::path& file, DataFileCheck& check) {
    try {
        return DataEncryption::DecryptJsonFromFile<Record>(file);
    } catch (const DataFileError& error) {
        check.problems.push_back(error.Reason());
        return std::nullopt;
    }
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The grid may be larger than the block but not smaller: a width of 9 over rows of 8 cells is a
// problem. The first row stands for the others, as rows share one length, and an empty grid counts
// as 0 x 0.
void CheckGridHoldsBlock(const SaveData& record, DataFileCheck& check) {
    const int rows = static_cast<int>(record.mapData.size());
    const int columns = rows > 0 ? static_cast<int>(record.mapData.front().size()) : 0;
    if (record.width > columns || record.height > rows) {
        check.problems.push_back("its " + SizeText(record.width, record.height) +
                                 " block is larger than its " + SizeText(columns, rows) +
                                 " mapData grid");
    }
}

std::string QuestTypeName(QuestType type) {
    switch (type) {
        case QuestType::None:
            return "None";
        case QuestType::Score:
            return "Score";
        case QuestType::Collect:
            return "Collect";
    }
    return "unknown";
}

// Checks a pack; returns its tile count when it could be read.
std::optional<int> CheckPack(const fs::path& assetFolder, const fs::path& file,
                             DataFileCheck& check) {
    // The key comes from the file name, "P" for "P.bin". A bad key is noted without returning, so
    // faults in the record show up in the same run.
    const std::string key = file.stem().string();
    try {
        MapFiles::RequireValidPackKey(key);
    } catch (const std::invalid_argument& error) {
        check.problems.push_back(error.what());
    }
    const std::optional<PackData> pack = Load<PackData>(file, check);
    if (!pack)
        return std::nullopt;
    // Holes are not counted: a 3 x 3 picture with two holes has 7 tiles and so needs a levelCount
    // of 7.
    const int tiles = static_cast<int>(GetPackTiles(*pack).size());
    check.summary = "pack " + Quoted(pack->name) + ", " + SizeText(pack->width, pack->height) +
                    " picture, levelCount " + std::to_string(pack->levelCount) + ", " +
                    std::to_string(tiles) + " tiles";
    if (pack->name != key) {
        check.problems.push_back("its name " + Quoted(pack->name) + " differs from the file name");
    }
    CheckGridHoldsBlock(*pack, check);
    if (tiles != pack->levelCount) {
        check.problems.push_back("levelCount " + std::to_string(pack->levelCount) + " but " +
                                 std::to_string(tiles) + " tiles");
    }
    // Level files are looked up under the file name's key and for the tiles counted, not for
    // levelCount. With 4 tiles and files for levels 0 and 2, `missing` becomes "1, 3".
    std::string missing;
    for (int level = 0; level < tiles; ++level) {
        if (!fs::exists(MapFiles::LevelFilePath(assetFolder, MapFiles::LevelName(key, level)))) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(level);
        }
    }
    if (!missing.empty())
        check.problems.push_back("no level file for its tiles " + missing);
    return tiles;
}

constexpr int kBoardSize = 8;
constexpr int kMostHiddenBricks = 4;

// What the game needs of a level beyond its file: an 8 x 8 board, quests it can count down
// (a Score quest stands alone, since the score display shows one goal; a Collect quest names a
// colour of the theme; each asks for at least 1, or the level is won before the first move),
// and tuning values within the editor's ranges.
void CheckPlayable(const LevelData& level, DataFileCheck& check) {
    if (level.width != kBoardSize || level.height != kBoardSize) {
        check.problems.push_back("its board is " + SizeText(level.width, level.height) +
                                 ", the game's is 8 x 8");
    }
    const int colours = static_cast<int>(Gameplay::DefaultTheme()->brickSpriteColors.size());
    for (const QuestData& quest : level.questData) {
        // INDEX_QUEST_SCORE marks a score quest and is not a colour, so such a quest skips the
        // colour range check below.
        const bool score = quest.targetIndex == CommonValue::INDEX_QUEST_SCORE;
        if (score && level.questData.size() > 1)
            check.problems.push_back("its Score quest is not its only quest");
        if (!score && (quest.targetIndex < 0 || quest.targetIndex >= colours)) {
            check.problems.push_back("a quest asks for colour " +
                                     std::to_string(quest.targetIndex) + ", the theme has 0 to " +
                                     std::to_string(colours - 1));
        }
        if (quest.requireCount < 1) {
            check.problems.push_back("a quest asks for " + std::to_string(quest.requireCount) +
                                     ", less than 1");
        }
    }
    if (level.difficulty < 0.0f || level.difficulty > 1.0f)
        check.problems.push_back("its difficulty is outside 0 to 1");
    if (level.maxHiddenCount < 0 || level.maxHiddenCount > kMostHiddenBricks)
        check.problems.push_back("its maxHiddenCount is outside 0 to 4");
}

void CheckLevel(const fs::path& file, const std::map<std::string, std::optional<int>>& packTiles,
                DataFileCheck& check) {
    // Stays empty when the file name cannot be split. The record is still checked by itself, and
    // the comparisons that need the name are skipped further down.
    std::optional<MapFiles::LevelNameParts> parts;
    try {
        parts = MapFiles::ParseLevelName(file.stem().string());
    } catch (const std::invalid_argument& error) {
        check.problems.push_back(error.what());
    }
    const std::optional<LevelData> level = Load<LevelData>(file, check);
    if (!level)
        return;
    check.summary = "level " + Quoted(level->name) + " " + std::to_string(level->level) +
                    ", quest type " + QuestTypeName(level->LevelQuestType()) + ", quest count " +
                    std::to_string(level->questData.size()) + ", " +
                    SizeText(level->width, level->height) + " board" +
                    (level->isHardMode ? ", hard" : "");
    CheckGridHoldsBlock(*level, check);
    CheckPlayable(*level, check);
    if (!parts)
        return;
    if (level->name != parts->packKey || level->level != parts->level) {
        check.problems.push_back("the record says pack " + Quoted(level->name) + " level " +
                                 std::to_string(level->level) + "; the game uses the file name's");
    }
    // No entry means there is no pack file. An entry without a count belongs to a pack that could
    // not be read, which its own check covers, so nothing is added here. With a count of 12, level
    // 11 passes and level 12 is beyond the pack.
    const auto pack = packTiles.find(parts->packKey);
    if (pack == packTiles.end()) {
        check.problems.push_back("no pack file " +
                                 Quoted(parts->packKey + MapFiles::FILE_EXTENSION));
    } else if (pack->second && parts->level >= *pack->second) {
        check.problems.push_back("level " + std::to_string(parts->level) + " is beyond the " +
                                 std::to_string(*pack->second) + " tiles of its pack");
    }
}

}  // namespace

std::vector<DataFileCheck> ValidateMapFiles(const fs::path& assetFolder) {
    std::vector<DataFileCheck> checks;
    std::map<std::string, std::optional<int>> packTiles;
    for (const fs::path& file : DataFilesIn(MapFiles::PackFolder(assetFolder), checks)) {
        DataFileCheck check{file, "", {}};
        // The entry is made even when CheckPack returns none, or the levels of an unreadable pack
        // would be reported as having no pack file. This loop has to finish before the level loop
        // reads the map.
        packTiles[file.stem().string()] = CheckPack(assetFolder, file, check);
        checks.push_back(std::move(check));
    }
    for (const fs::path& file : DataFilesIn(MapFiles::LevelFolder(assetFolder), checks)) {
        DataFileCheck check{file, "", {}};
        CheckLevel(file, packTiles, check);
        checks.push_back(std::move(check));
    }
    return checks;
}

}  // namespace PuzzleGame

/*
 * Builds the asset folders and stored states that the adventure scenarios start from.
 * WriteAdventureAssets copies the shipped assets first, and the pack writer and the period writer
 * then add to or edit that copy, so they need it in place. RowPack and EmptyBoardLevel make the
 * records to be written, while StoredAttemptWithTwoSingleCells returns a saved game as JSON text
 * and touches no file.
 */
#include "AdventureAssets.h"

#include <gtest/gtest.h>

#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "platform/Json.h"
#include "platform/Paths.h"

namespace Scenario {

void WriteAdventureAssets(const std::filesystem::path& assets, const PuzzleGame::PackData& pack,
                          const std::vector<PuzzleGame::LevelData>& levels, bool live) {
    // Without an overwrite option the copy throws if a file is already there, so `assets` should
    // be a new folder.
    std::filesystem::copy(VIREDODEZA_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    // The period is decades wide, so the pack is running without a test having to set the date.
    if (live)
        WritePackPeriods(assets, {{pack.name, "2020-01-01 00:00:00", "2090-12-31 23:59:59"}});
    WritePackFiles(assets, pack, levels);
}

PuzzleGame::PackData RowPack(const std::string& name, int levelCount) {
    PuzzleGame::PackData pack;
    pack.name = name;
    pack.width = levelCount;
    pack.height = 1;
    pack.levelCount = levelCount;
    pack.mapData = {std::vector<int>(levelCount, 0)};
    // Tiles are numbered from 1, so three levels give the row {1, 2, 3}.
    for (int i = 0; i < levelCount; ++i)
        pack.mapData[0][i] = i + 1;
    return pack;
}

void WritePackFiles(const std::filesystem::path& assets, const PuzzleGame::PackData& pack,
                    const std::vector<PuzzleGame::LevelData>& levels) {
    // Folders that already exist are accepted, so a second pack can be added to the same assets.
    std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(assets));
    std::filesystem::create_directories(PuzzleGame::MapFiles::LevelFolder(assets));
    PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::PackFilePath(assets, pack.name),
                                             pack);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Level files are numbered from 0, by position in `levels`.
        const std::string name = PuzzleGame::MapFiles::LevelName(pack.name, static_cast<int>(i));
        PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::LevelFilePath(assets, name),
                                                 levels[i]);
    }
}

void WritePackPeriods(const std::filesystem::path& assets,
                      const std::vector<std::vector<std::string>>& periods) {
    const std::filesystem::path tuning = assets / "Resources" / "GameConfig.json";
    // Both results are dereferenced unchecked: the tuning file must exist and parse.
    Engine::Json config = *Engine::ParseJson(*Engine::ReadFileText(tuning));
    // The previous periods are dropped; the other settings are written back as read.
    config["packPeriods"] = Engine::Json::array();
    for (const std::vector<std::string>& period : periods) {
        // at() throws if a period has fewer than three strings.
        config["packPeriods"].push_back(
            {{"key", period.at(0)}, {"startDate", period.at(1)}, {"endDate", period.at(2)}});
    }
    EXPECT_TRUE(Engine::WriteFileAtomic(tuning, config.dump(4)));
}

PuzzleGame::LevelData EmptyBoardLevel(const std::string& pack, int index,
                                      std::vector<PuzzleGame::QuestData> quests) {
    PuzzleGame::LevelData level;
    level.name = pack;
    level.level = index;
    level.width = level.height = 8;
    level.mapData = std::vector<std::vector<int>>(8, std::vector<int>(8, 0));
    level.questData = std::move(quests);
    level.difficulty = 0.5f;
    level.maxHiddenCount = 1;
    return level;
}

std::string StoredAttemptWithTwoSingleCells(const std::vector<int>& field,
                                            const Engine::Json& quests, int score) {
    // Starting from a default state's own JSON keeps the fields not set below at their defaults.
    Engine::Json json =
        PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza_Adventure().ToJson();
    json["field"] = field;
    json["quests"] = quests;
    json["score"] = score;
    json["gameTryCount"] = 1;
    json["waveCount"] = 1;
    // Three tray slots: the two zeros are the single cells and -1 is the empty slot. The lists
    // below run parallel to this one, so the third entry has no indexes.
    json["figures"] = {0, 0, -1};
    json["figureRotations"] = {0.0, 0.0, 0.0};
    json["figureIndexes"] = {1, 1, 0};
    json["figureSubIndexes"] = Engine::Json::array(
        {{{"indexes", {0}}}, {{"indexes", {0}}}, {{"indexes", Engine::Json::array()}}});
    return json.dump();
}

}  // namespace Scenario

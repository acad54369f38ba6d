/*
 * Prepares asset folders for scenarios that need an adventure pack of their own. The shipped
 * assets are copied first, then the copy's config is changed if the pack is to be live, and the
 * pack and level records are written last through the same path helpers and file controller the
 * game code supplies. The board builder makes plain level records to pass in.
 */
#include "AdventureAssets.h"

#include <gtest/gtest.h>

#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "platform/Json.h"
#include "platform/Paths.h"

namespace Scenario {

void WriteAdventureAssets(const std::filesystem::path& assets, const PuzzleGame::PackData& pack,
                          const std::vector<PuzzleGame::LevelData>& levels, bool live) {
    // Existing files are not overwritten but make the copy throw, so `assets` must not already
    // hold a copy.
    std::filesystem::copy(VIREDODEZA_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    if (live) {
        const std::filesystem::path tuning = assets / "Resources" / "GameConfig.json";
        Engine::Json config = *Engine::ParseJson(*Engine::ReadFileText(tuning));
        // Replaces the whole list, leaving this pack as the sole period for any date between 2020
        // and 2090.
        config["packPeriods"] = Engine::Json::array({{{"key", pack.name},
                                                      {"startDate", "2020-01-01 00:00:00"},
                                                      {"endDate", "2090-12-31 23:59:59"}}});
        EXPECT_TRUE(Engine::WriteFileAtomic(tuning, config.dump(4)));
    }
    std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(assets));
    std::filesystem::create_directories(PuzzleGame::MapFiles::LevelFolder(assets));
    PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::PackFilePath(assets, pack.name),
                                             pack);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The file name comes from the position in `levels`, not from the record's own `level`
        // field, so callers should keep the two equal.
        const std::string name = PuzzleGame::MapFiles::LevelName(pack.name, static_cast<int>(i));
        PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::LevelFilePath(assets, name),
                                                 levels[i]);
    }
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

}  // namespace Scenario

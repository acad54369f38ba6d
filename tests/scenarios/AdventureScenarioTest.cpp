// An adventure level through the driver, on a pack the test writes into an asset folder of its
// own (a copy of the shipped assets, plus the pack's files).
#include <gtest/gtest.h>

#include <filesystem>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// The shipped assets with a one-level Score pack "Dune": target 500, a designed brick of
// number 9 at column 5, row 2. Dune is the live pack, with or without its files: a pack of
// another period would be left for the live one.
void WriteAssets(const std::filesystem::path& assets, bool withPack) {
    std::filesystem::copy(VIREDODEZA_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    Scenario::WritePackPeriods(assets, {{"Dune", "2020-01-01 00:00:00", "2090-12-31 23:59:59"}});
    if (!withPack)
        return;
    std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(assets));
    std::filesystem::create_directories(PuzzleGame::MapFiles::LevelFolder(assets));
    PuzzleGame::PackData pack;
    pack.name = "Dune";
    pack.width = pack.height = 1;
    pack.levelCount = 1;
    pack.mapData = {{3}};
    PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::PackFilePath(assets, "Dune"),
                                             pack);
    PuzzleGame::LevelData level;
    level.name = "Dune";
    level.width = level.height = 8;
    level.mapData = std::vector<std::vector<int>>(8, std::vector<int>(8, 0));
    level.mapData[2][5] = 9;
    level.questData = {{999, 500}};
    level.difficulty = 0.5f;
    level.maxHiddenCount = 2;
    PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::LevelFilePath(assets, "Dune_0"),
                                             level);
}

// Names Dune in the stored progress before starting, because the game takes the pack from there
// and the start command carries just the mode. The start reply is returned unchecked, so each test
// judges it for itself.
Json StartAdventure(DriverProcess& driver) {
    EXPECT_EQ(driver.Send({{"cmd", "prefs.set"},
                           {"key", "UserProgress"},
                           {"value", R"({"packName":"Dune"})"}})["ok"],
              true);
    return driver.Send({{"cmd", "start"}, {"mode", "Adventure"}});
}

TEST(AdventureScenario, TheLevelStartsFromItsDesignAndScoresItsBricksFlat) {
    TestSupport::TempDir data, assets;
    WriteAssets(assets.Path() / "assets", true);
    DriverProcess driver(data.Path(), {"--assets", (assets.Path() / "assets").string()});
    const Json state = StartAdventure(driver);
    ASSERT_EQ(state["ok"], true) << state.dump();
    EXPECT_EQ(state["mode"], "Adventure");
    // The whole object is compared, so an extra or missing field fails as well. The index is 0
    // because the stored progress names no level.
    EXPECT_EQ(state["level"], (Json{{"pack", "Dune"},
                                    {"index", 0},
                                    {"questType", 1},
                                    {"difficulty", 0.5},
                                    {"maxHiddenCount", 2},
                                    {"isHardMode", false}}));
    EXPECT_EQ(state["quests"], Json::array({{{"targetIndex", 999}, {"requireCount", 500}}}));
    // The design counts rows from the bottom and the state lists them from the top, so design row
    // 2 appears at 7 - 2 = 5. The column is the same in both.
    EXPECT_EQ(state["board"][7 - 2][5], 9) << "the board's top row comes first";

    // The first figure, dropped in the empty top-left corner, scores its bricks and nothing more.
    const Json& figure = state["tray"][0];
    // An empty tray slot would be null and have no cells to count.
    ASSERT_FALSE(figure.is_null());
    // The mission popup covers the board until it has shown the goal.
    driver.Send({{"cmd", "advance"}, {"seconds", 2}});
    // Row 4 is counted from the bottom like the design's rows, which keeps the figure above the
    // brick in row 2. The tray was read before this drop, so `figure` still describes what is
    // placed.
    const Json drop = driver.Send({{"cmd", "drop"}, {"slot", 0}, {"x", 0}, {"y", 4}});
    ASSERT_EQ(drop["accepted"], true);
    const Json after = driver.Send({{"cmd", "state"}});
    // One point for each brick: a figure of three cells makes the score 3.
    EXPECT_EQ(after["gameState"]["score"], figure["cells"].size());
    const Json reply = driver.Send({{"cmd", "events"}});
    const Json& events = reply["events"];
    // Counted after a move has been made, so a start event sent again by play would show up here.
    int starts = 0;
    for (const Json& event : events)
        starts += event["name"] == "LEVEL_START";
    EXPECT_EQ(starts, 1);
}

TEST(AdventureScenario, AMissingPackLeavesAnEmptyLevelWithAMessageInsteadOfACrash) {
    TestSupport::TempDir data, assets;
    WriteAssets(assets.Path() / "assets", false);
    DriverProcess driver(data.Path(), {"--assets", (assets.Path() / "assets").string()});
    const Json state = StartAdventure(driver);
    // A pack that cannot be found does not fail the command; its absence shows as a null level and
    // a line in the log.
    ASSERT_EQ(state["ok"], true) << state.dump();
    EXPECT_TRUE(state["level"].is_null());
    // The message may stand anywhere in the log, so all lines are searched for a fragment that
    // names the pack.
    bool told = false;
    const Json log = driver.Send({{"cmd", "log"}});
    for (const Json& line : log["lines"])
        told = told || line.get<std::string>().find("'Dune' is not available") != std::string::npos;
    EXPECT_TRUE(told) << log.dump();
    // An accepted quit and exit code 0 show that the process outlived the missing pack.
    EXPECT_EQ(driver.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(driver.Finish(), 0);
}

}  // namespace

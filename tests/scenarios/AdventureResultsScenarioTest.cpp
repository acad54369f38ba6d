// The end of adventure levels through the driver, played by hand on a two-level pack the test
// writes: a cleared level offers the next one, and clearing the last one finishes the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// The pack's width, its level count and the number of level files follow this constant, but the
// map row in WriteAssets lists its two tiles by hand and has to change with it.
constexpr int kLevelCount = 2;

// The shipped assets with the pack "Ridge": levels on an empty board that clear at a score above
// 1, which the first figure placed earns.
void WriteAssets(const std::filesystem::path& assets) {
    // The copy throws if a file is already there, so the target must be a new folder.
    std::filesystem::copy(VIREDODEZA_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    // Ridge is the pack of the running period, so the main scene keeps the player's progress on it.
    const std::filesystem::path tuning = assets / "Resources" / "GameConfig.json";
    // The input stream is a temporary that closes at the end of this statement, before the same
    // file is opened for writing below.
    Json config = Json::parse(std::ifstream(tuning));
    // Replaces the whole list, so no shipped period can compete with Ridge.
    config["packPeriods"] = Json::array({{{"key", "Ridge"},
                                          {"startDate", "2020-01-01 00:00:00"},
                                          {"endDate", "2090-12-31 23:59:59"}}});
    std::ofstream(tuning) << config.dump(4);
    std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(assets));
    std::filesystem::create_directories(PuzzleGame::MapFiles::LevelFolder(assets));
    PuzzleGame::PackData pack;
    pack.name = "Ridge";
    pack.width = kLevelCount;
    pack.height = 1;
    pack.levelCount = kLevelCount;
    // A single row with a tile for each level; the `map` of the driver's state has the same shape,
    // one row of two entries.
    pack.mapData = {{2, 5}};
    PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::PackFilePath(assets, "Ridge"),
                                             pack);
    for (int i = 0; i < kLevelCount; ++i) {
        PuzzleGame::LevelData level;
        level.name = "Ridge";
        level.level = i;
        level.width = level.height = 8;
        level.mapData = std::vector<std::vector<int>>(8, std::vector<int>(8, 0));
        level.questData = {{999, 1}};
        level.difficulty = 1;
        const std::string name = PuzzleGame::MapFiles::LevelName("Ridge", i);
        PuzzleGame::DataFileController::SaveFile(PuzzleGame::MapFiles::LevelFilePath(assets, name),
                                                 level);
    }
}

// Looks through the popups of a state reply for one of the given type number; with none open the
// answer is false.
bool IsOpen(const Json& state, int popupType) {
    for (const Json& popup : state["popups"]) {
        if (popup["type"] == popupType)
            return true;
    }
    return false;
}

// Runs the driver as a separate process on a temporary data folder and a temporary asset folder,
// and talks to it by JSON commands. Stored progress is read back through the driver too, so the
// tests see what the game has saved.
class AdventureResults : public ::testing::Test {
protected:
    void SetUp() override {
        WriteAssets(assets_.Path() / "assets");
        driver_ = std::make_unique<DriverProcess>(
            data_.Path(),
            std::vector<std::string>{"--assets", (assets_.Path() / "assets").string()});
        // Progress is stored before the start command, so the game finds Ridge chosen when it
        // opens. No level index is given, and play begins at level 0. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_EQ(driver_->Send({{"cmd", "prefs.set"},
                                 {"key", "UserProgress"},
                                 {"value", R"({"isFirstUser":false,"packName":"Ridge"})"}})["ok"],
                  true);
        ASSERT_EQ(driver_->Send({{"cmd", "start"}, {"mode", "Adventure"}})["ok"], true);
    }

    // Waits out the mission popup, places the first figure in the empty corner and waits for
    // the cleared cheer to give way to the level's result.
    Json ClearLevel() {
        driver_->Send({{"cmd", "advance"}, {"seconds", 2}});
        const Json drop = driver_->Send({{"cmd", "drop"}, {"slot", 0}, {"x", 0}, {"y", 0}});
        EXPECT_EQ(drop["accepted"], true) << drop.dump();
        // Covers the clearing cheer, so the state read next already has the result popup in it.
        driver_->Send({{"cmd", "advance"}, {"seconds", 5}});
        return driver_->Send({{"cmd", "state"}});
    }

    // The reply's `ok` is false when the button cannot be pressed, which the test uses to check
    // that a button is not on offer.
    Json Press(const std::string& button) {
        return driver_->Send({{"cmd", "press"}, {"button", button}});
    }

    // The preference is a string that itself holds JSON, so it is parsed a second time after the
    // reply.
    int StoredLevelIndex() {
        const Json reply = driver_->Send({{"cmd", "prefs.get"}, {"key", "UserProgress"}});
        return Json::parse(reply["value"].get<std::string>())["levelIndex"].get<int>();
    }

    // Members are destroyed in reverse order, so the driver goes before the folders it works in.
    TestSupport::TempDir data_, assets_;
    std::unique_ptr<DriverProcess> driver_;
};

TEST_F(AdventureResults, AClearedLevelLeadsToTheNextAndTheLastOneFinishesThePack) {
    Json state = ClearLevel();
    ASSERT_TRUE(IsOpen(state, 952)) << state["popups"].dump();
    // The index already points at the next level while the result popup is still open, so progress
    // does not depend on which button follows.
    EXPECT_EQ(StoredLevelIndex(), 1);
    EXPECT_EQ(state["map"], Json::array({Json::array({"coloured", "empty"})}))
        << "the tile of the level just cleared has grown in, and only that one";
    EXPECT_EQ(Press("continueButton")["ok"], false) << "the pack goes on";
    ASSERT_EQ(Press("nextLevelButton")["ok"], true);
    // Gives the next level time to open before its state is read.
    driver_->Send({{"cmd", "advance"}, {"seconds", 0.5}});
    state = driver_->Send({{"cmd", "state"}});
    EXPECT_EQ(state["level"]["index"], 1);
    EXPECT_EQ(state["gameState"]["score"], 0) << "the next level starts afresh";

    state = ClearLevel();
    ASSERT_TRUE(IsOpen(state, 952)) << state["popups"].dump();
    // Levels are numbered 0 and 1, so a stored index of 2 lies one past the last and marks the
    // pack as finished.
    EXPECT_EQ(StoredLevelIndex(), kLevelCount);
    EXPECT_EQ(Press("nextLevelButton")["ok"], false) << "no level follows the last";
    ASSERT_EQ(Press("continueButton")["ok"], true);
    driver_->Send({{"cmd", "advance"}, {"seconds", 1}});
    state = driver_->Send({{"cmd", "state"}});
    EXPECT_EQ(state["scene"], "Main Scene");
    ASSERT_TRUE(IsOpen(state, 100)) << "the finished pack's picture: " << state["popups"].dump();
    // The second tile has now joined the first, where the map after level 0 showed one coloured
    // and one empty.
    EXPECT_EQ(state["map"], Json::array({Json::array({"coloured", "coloured"})}));
    EXPECT_EQ(Press("levelPlayButton")["ok"], false) << "a finished pack has no level to play";

    // Read once at the end, so the counts cover both levels and the change of scene: two clears,
    // but a single completion.
    const Json reply = driver_->Send({{"cmd", "events"}});
    int clears = 0;
    for (const Json& event : reply["events"])
        clears += event["name"] == "LEVEL_CLEAR";
    EXPECT_EQ(clears, kLevelCount);
    int completes = 0;
    for (const Json& event : reply["events"]) {
        if (event["name"] != "PACK_COMPLETE")
            continue;
        ++completes;
        // Parameters are a list of key and value records, so the pack is searched for by key and
        // its position does not matter.
        bool named = false;
        for (const Json& param : event["params"])
            named = named || (param["key"] == "pack" && param["string_value"] == "Ridge");
        EXPECT_TRUE(named) << event.dump();
    }
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(driver_->Send({{"cmd", "quit"}})["ok"], true);
    // The exit code is the last check: the process must end normally after the quit command.
    EXPECT_EQ(driver_->Finish(), 0);
}

}  // namespace

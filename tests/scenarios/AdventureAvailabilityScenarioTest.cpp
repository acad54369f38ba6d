// When the adventure can be played, through the real program: a pack or level whose file is
// missing or damaged keeps the player on the main screen with a word about it, and the live
// pack hands over to the next one without a gap at the stroke of midnight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "EndOfGameScenario.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// "Ridge" (two levels) runs through January 2030, "Cove" (one) through February.
void WriteAssets(const std::filesystem::path& assets) {
    // The `live` flag is off because both packs get their periods below.
    Scenario::WriteAdventureAssets(assets, Scenario::RowPack("Ridge", 2),
                                   {Scenario::EmptyBoardLevel("Ridge", 0, {{999, 300}}),
                                    Scenario::EmptyBoardLevel("Ridge", 1, {{999, 300}})},
                                   false);
    Scenario::WritePackFiles(assets, Scenario::RowPack("Cove", 1),
                             {Scenario::EmptyBoardLevel("Cove", 0, {{999, 300}})});
    // The call replaces the whole list, so both packs go in together. Ridge ends one second before
    // Cove starts, which is the boundary the midnight test crosses.
    Scenario::WritePackPeriods(assets, {{"Ridge", "2030-01-01 00:00:00", "2030-01-31 23:59:59"},
                                        {"Cove", "2030-02-01 00:00:00", "2030-02-28 23:59:59"}});
}

using Scenario::HasButton;

// `file` serves twice: as the path to break and as the text looked for in the log. `levelIndex` is
// the progress stored before the start.
struct BrokenFile {
    const char* name;
    const char* file;  // below "Map Files"
    bool damaged;      // else missing
    int levelIndex;
};

class BrokenAdventureFile : public ::testing::TestWithParam<BrokenFile> {
protected:
    void SetUp() override {
        WriteAssets(Assets());
        const std::filesystem::path file = Assets() / "Map Files" / GetParam().file;
        // Without this check a wrong path would pass unnoticed: remove() does not fail on a file
        // that is absent, and the stream would create a new one.
        ASSERT_TRUE(std::filesystem::exists(file));
        if (GetParam().damaged)
            std::ofstream(file, std::ios::trunc) << "not a level at all";
        else
            std::filesystem::remove(file);
    }
    std::filesystem::path Assets() const { return assets_.Path() / "assets"; }

    // Starts a new process on the same data folder with the date in the middle of Ridge's period.
    // The progress is stored before any start command, so the game finds it when it first loads.
    std::unique_ptr<DriverProcess> Launch() {
        auto driver = std::make_unique<DriverProcess>(
            data_.Path(), std::vector<std::string>{"--assets", Assets().string(), "--now",
                                                   "2030-01-15 12:00:00"});
        const Json progress{{"isFirstUser", false},
                            {"packName", "Ridge"},
                            {"packEndDate", "2030-01-31 23:59:59"},
                            {"levelIndex", GetParam().levelIndex}};
        // The value is itself JSON text, hence dump() and not a nested object.
        driver->Send({{"cmd", "prefs.set"}, {"key", "UserProgress"}, {"value", progress.dump()}});
        return driver;
    }

    // The driver is a local of the test body, so it is destroyed before these folders are.
    TestSupport::TempDir data_, assets_;
};

TEST_P(BrokenAdventureFile, KeepsThePlayerOnTheMainScreenWithAMessageAndOneLogLine) {
    std::unique_ptr<DriverProcess> driver = Launch();
    Json state = driver->Send({{"cmd", "start"}});
    ASSERT_EQ(state["scene"], "Main Scene") << state.dump();
    // Gives the main screen a second of frames before its state is read.
    driver->Send({{"cmd", "advance"}, {"seconds", 1}});
    state = driver->Send({{"cmd", "state"}});
    EXPECT_EQ(state["main"]["adventure"], false);
    EXPECT_EQ(state["main"]["comingSoon"], true);
    EXPECT_EQ(state["main"]["comingSoonCaption"], "This pack cannot be opened");
    EXPECT_FALSE(HasButton(state, "adventureModePlayButton"));
    int lines = 0;
    const Json log = driver->Send({{"cmd", "log"}});
    for (const Json& line : log["lines"]) {
        const std::string text = line.get<std::string>();
        // Adds 1 for a line that has both the file and the reason. Exactly one is required, so a
        // message repeated on each frame fails as surely as a missing one.
        lines += text.find(GetParam().file) != std::string::npos &&
                 text.find("The adventure stays closed") != std::string::npos;
    }
    EXPECT_EQ(lines, 1) << "the file and the reason, once";
    EXPECT_EQ(driver->Send({{"cmd", "quit"}})["ok"], true);
    // An exit code of 0 shows that the broken file did not bring the program down.
    EXPECT_EQ(driver->Finish(), 0);

    // Straight into the level past the menu ends on the main screen too, not on an empty board.
    driver = Launch();
    // The first process has finished by now, so the two never share the data folder. A start
    // straight into the mode is accepted, and the fallback shows in the scene afterwards.
    ASSERT_EQ(driver->Send({{"cmd", "start"}, {"mode", "Adventure"}})["ok"], true);
    driver->Send({{"cmd", "advance"}, {"seconds", 1}});
    state = driver->Send({{"cmd", "state"}});
    EXPECT_EQ(state["scene"], "Main Scene");
    EXPECT_EQ(state["main"]["comingSoonCaption"], "This pack cannot be opened");
    EXPECT_EQ(driver->Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(driver->Finish(), 0);
}

// The level cases store index 1 so that Ridge_1 is the level to be opened. The pack cases store
// index 0, whose level file is intact, leaving the pack file as the sole cause.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAdventureFile,
    ::testing::Values(BrokenFile{"MissingLevel", "Levels/Ridge_1.bin", false, 1},
                      BrokenFile{"DamagedLevel", "Levels/Ridge_1.bin", true, 1},
                      BrokenFile{"MissingPack", "Packs/Ridge.bin", false, 0},
                      BrokenFile{"DamagedPack", "Packs/Ridge.bin", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdventurePeriods, TheLastSecondOfAPeriodRunsUpToTheNextOneWithoutAGap) {
    TestSupport::TempDir data, assets;
    WriteAssets(assets.Path() / "assets");
    DriverProcess driver(data.Path(), {"--assets", (assets.Path() / "assets").string(), "--now",
                                       "2030-01-31 23:59:59"});
    // Level 1 is stored, not 0, so that the reset after midnight can be seen.
    driver.Send({{"cmd", "prefs.set"},
                 {"key", "UserProgress"},
                 {"value", R"({"isFirstUser":false,"packName":"Ridge",)"
                           R"("packEndDate":"2030-01-31 23:59:59","levelIndex":1})"}});
    ASSERT_EQ(driver.Send({{"cmd", "start"}, {"scene", "Main Scene"}})["ok"], true);
    const std::string clock = driver.Send({{"cmd", "clock"}})["now"];
    EXPECT_EQ(clock, "2030-01-31 23:59:59") << "the told date, run on by the start's frames";
    // The clock text has whole seconds, so this stops inside the last one: 0.45 plus the start's
    // frames is still short of midnight.
    driver.Send({{"cmd", "advance"}, {"seconds", 0.45}});

    Json main = driver.Send({{"cmd", "state"}})["main"];
    EXPECT_EQ(main["adventure"], true) << "23:59:59.5 is still Ridge's";
    EXPECT_EQ(main["comingSoon"], false);
    EXPECT_EQ(main["newAlert"], false);

    // Together with the 0.45 above this makes 1.05 seconds, just past midnight.
    driver.Send({{"cmd", "advance"}, {"seconds", 0.6}});
    EXPECT_EQ(driver.Send({{"cmd", "clock"}})["now"], "2030-02-01 00:00:00");
    main = driver.Send({{"cmd", "state"}})["main"];
    // The adventure is on offer on both sides of the boundary; the alert is what tells the new
    // pack from the old.
    EXPECT_EQ(main["adventure"], true) << "Cove took over";
    EXPECT_EQ(main["newAlert"], true);
    const Json stored = Json::parse(
        driver.Send({{"cmd", "prefs.get"}, {"key", "UserProgress"}})["value"].get<std::string>());
    // Ridge's progress is dropped at the handover: the name is emptied and level 1 goes back to 0,
    // so Cove cannot inherit it.
    EXPECT_EQ(stored["packName"], "");
    EXPECT_EQ(stored["levelIndex"], 0);

    // With `now` the command sets the clock and replies with the new time. This is one second
    // after Cove's end, as February 2030 has 28 days.
    EXPECT_EQ(driver.Send({{"cmd", "clock"}, {"now", "2030-03-01 00:00:00"}})["now"],
              "2030-03-01 00:00:00");
    // A single frame is enough for the main screen to notice that no period is running.
    driver.Send({{"cmd", "frames"}, {"count", 1}});
    main = driver.Send({{"cmd", "state"}})["main"];
    EXPECT_EQ(main["comingSoon"], true) << "no period runs in March";
    EXPECT_EQ(main["comingSoonCaption"], "New packs coming soon");
    // A date in another form is refused in the reply, and the program goes on to quit normally.
    EXPECT_EQ(driver.Send({{"cmd", "clock"}, {"now", "31 January"}})["ok"], false);
    EXPECT_EQ(driver.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(driver.Finish(), 0);
}

}  // namespace

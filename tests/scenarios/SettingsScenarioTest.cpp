/*
 * Drives the game through JSON commands and checks what the settings dialog changes on screen, in
 * the log and in the stored preferences. The usual path is to start a game, open the dialog with
 * OpenSettings, press a button, advance the game's time, and read the state back. Tests of a
 * choice that must last run two drivers, one after the other, on the same data folder. Adventure
 * tests first write a small asset pack and start a level from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "GameStart.h"
#include "MidGame.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// The preference is JSON text held as a string inside the JSON reply, hence the second parse. A
// reply without a string gives a null Json.
Json StoredProgress(DriverProcess& driver) {
    const Json reply = driver.Send({{"cmd", "prefs.get"}, {"key", "UserProgress"}});
    return reply["value"].is_string() ? Json::parse(reply["value"].get<std::string>()) : Json();
}

// Reading also clears the log, so each call returns the lines since the call before. Tests call it
// once just before a press and ignore the result, to drop what the start and the opening dialog
// logged.
std::vector<std::string> LogSince(DriverProcess& driver) {
    return driver.Send({{"cmd", "log"}, {"clear", true}})["lines"].get<std::vector<std::string>>();
}

// Needs a scene whose settings button is in reach. Popups and buttons are compared as whole lists,
// so an extra popup or a different order of buttons fails too.
void OpenSettings(DriverProcess& driver) {
    ASSERT_EQ(driver.Send({{"cmd", "press"}, {"button", "settingButton"}})["ok"], true);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json state = driver.Send({{"cmd", "state"}});
    ASSERT_EQ(state["popups"], Json::parse(R"([{"type":999,"name":"Popup_Setting"}])"));
    // The shade covers the game: only the dialog's buttons are in reach.
    EXPECT_EQ(state["buttons"],
              Json::parse(R"(["closeButton","musicToggleButton","effectCountToggleButton",
                                "themeToggleButton","homeButton","replayButton"])"));
}

TEST(SettingsScenario, TogglesMuteAndUnmuteAndTheChoiceOutlivesTheProcess) {
    TestSupport::TempDir data;
    {
        // The block ends this driver before the second one opens the same data folder, so the
        // second can know the choice only from what was stored.
        DriverProcess driver(data.Path());
        driver.Send({{"cmd", "start"}});
        OpenSettings(driver);
        LogSince(driver);
        driver.Send({{"cmd", "press"}, {"button", "musicToggleButton"}});
        driver.Send({{"cmd", "press"}, {"button", "effectCountToggleButton"}});
        EXPECT_EQ(LogSince(driver),
                  (std::vector<std::string>{"System: BGM Muted", "System: SFX Muted"}));
        // Read while the dialog is still open: the press itself stores the choice, not the
        // closing.
        const Json progress = StoredProgress(driver);
        EXPECT_EQ(progress["isBackgroundMusicMuted"], true);
        EXPECT_EQ(progress["isSFXMuted"], true);

        driver.Send({{"cmd", "press"}, {"button", "closeButton"}});
        driver.Send({{"cmd", "advance"}, {"seconds", 1}});
        const Json closed = driver.Send({{"cmd", "state"}});
        EXPECT_EQ(closed["popups"], Json::array());
        // The top bar and the keyboard hint (a desktop player has not closed it) take clicks again.
        EXPECT_EQ(closed["buttons"], Json::parse(R"(["settingButton","hintCloseButton"])"));
    }

    DriverProcess again(data.Path());
    Scenario::StartClassicGame(again);
    OpenSettings(again);
    LogSince(again);
    // The toggles show the stored choice, so a press turns the sound back on.
    again.Send({{"cmd", "press"}, {"button", "musicToggleButton"}});
    EXPECT_EQ(LogSince(again), (std::vector<std::string>{"System: BGM Played"}));
    const Json progress = StoredProgress(again);
    EXPECT_EQ(progress["isBackgroundMusicMuted"], false);
    // Only the music was pressed in this process, so the effects stay muted: the two switches are
    // stored independently.
    EXPECT_EQ(progress["isSFXMuted"], true);
}

// A pack "Mint" of one level with one Collect quest, live now, in the asset folder `assets`.
void WriteMintPack(const std::filesystem::path& assets) {
    PuzzleGame::PackData pack;
    pack.name = "Mint";
    pack.width = 1;
    pack.height = 1;
    pack.levelCount = 1;
    pack.mapData = {{1}};
    Scenario::WriteAdventureAssets(assets, pack, {Scenario::EmptyBoardLevel("Mint", 0, {{3, 5}})},
                                   true);
}

// Mint's level opened straight, past its mission.
void OpenMintLevel(DriverProcess& driver) {
    // Stored before the start, so that the scene finds its pack and level index there.
    driver.Send({{"cmd", "prefs.set"},
                 {"key", "UserProgress"},
                 {"value", R"({"isFirstUser":false,"packName":"Mint","levelIndex":0})"}});
    const Json start =
        driver.Send({{"cmd", "start"}, {"scene", "In Game Scene"}, {"mode", "Adventure"}});
    // A failed ASSERT returns from this helper only; callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_EQ(start["ok"], true) << start.dump();
    driver.Send({{"cmd", "advance"}, {"seconds", 2}});
}

TEST(SettingsScenario, AnAdventureLevelHasTheSettingsButtonAndGoesHomeFromIt) {
    TestSupport::TempDir data, assets;
    // The pack has to be on disk before the driver starts with this folder as its assets.
    WriteMintPack(assets.Path() / "assets");
    DriverProcess driver(data.Path(), {"--assets", (assets.Path() / "assets").string()});
    ASSERT_NO_FATAL_FAILURE(OpenMintLevel(driver));
    OpenSettings(driver);
    driver.Send({{"cmd", "press"}, {"button", "homeButton"}});
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["scene"], "Main Scene");
}

// The theme is stored as a plain name, so no second parse is needed. With no string stored the
// result is empty, which differs from "Default".
std::string StoredTheme(DriverProcess& driver) {
    const Json reply = driver.Send({{"cmd", "prefs.get"}, {"key", "Theme"}});
    return reply["value"].is_string() ? reply["value"].get<std::string>() : std::string();
}

TEST(SettingsScenario, TheColourBlindSwitchChangesTheThemeAtOnceAndForTheNextStart) {
    TestSupport::TempDir data;
    {
        DriverProcess driver(data.Path());
        Scenario::StartClassicGame(driver);
        EXPECT_EQ(driver.Send({{"cmd", "state"}})["theme"], "Default");
        OpenSettings(driver);
        LogSince(driver);
        driver.Send({{"cmd", "press"}, {"button", "themeToggleButton"}});
        EXPECT_EQ(LogSince(driver), (std::vector<std::string>{"System: Theme Clear colours"}));
        // No time is advanced after the press: the theme shown and the theme stored have both
        // changed by the time it is answered.
        EXPECT_EQ(driver.Send({{"cmd", "state"}})["theme"], "Clear colours");
        EXPECT_EQ(StoredTheme(driver), "Clear colours");
    }

    DriverProcess again(data.Path());
    Scenario::StartClassicGame(again);
    EXPECT_EQ(again.Send({{"cmd", "state"}})["theme"], "Clear colours");
    OpenSettings(again);
    LogSince(again);
    // The switch shows the stored choice, so a press goes back to the default theme.
    again.Send({{"cmd", "press"}, {"button", "themeToggleButton"}});
    EXPECT_EQ(LogSince(again), (std::vector<std::string>{"System: Theme Default"}));
    EXPECT_EQ(again.Send({{"cmd", "state"}})["theme"], "Default");
    EXPECT_EQ(StoredTheme(again), "Default");
}

TEST(SettingsScenario, AStoredThemeNoLongerShippedShowsTheDefaultAndIsKept) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    // Set before the game starts, so the unknown name is met while the theme is first chosen.
    driver.Send({{"cmd", "prefs.set"}, {"key", "Theme"}, {"value", "Neon"}});
    Scenario::StartClassicGame(driver);
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["theme"], "Default");
    const std::vector<std::string> log =
        driver.Send({{"cmd", "log"}})["lines"].get<std::vector<std::string>>();
    EXPECT_NE(
        std::find(log.begin(), log.end(), "System: no theme 'Neon'; the default theme is shown"),
        log.end());
    // Falling back changes only what is shown; the stored name is not overwritten with the
    // default.
    EXPECT_EQ(StoredTheme(driver), "Neon");
}

// Restart ends the game under way: the settings ask first, and only a yes starts again.
TEST(SettingsScenario, RestartAsksFirstAndOnlyAYesEndsTheGame) {
    // Each answer gets its own data folder and stored game, so the second round does not inherit
    // the first one's move or try count.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "new game" : "cancel");
        TestSupport::TempDir data;
        Scenario::StoreMidGame(data.Path());
        DriverProcess driver(data.Path());
        Scenario::StartClassicGame(driver);
        ASSERT_EQ(driver.Send({{"cmd", "drop"}, {"slot", 0}, {"x", 7}, {"y", 7}})["accepted"],
                  true);
        OpenSettings(driver);
        // Drops the events of the start and the move, so that whatever is listed later comes from
        // the restart.
        driver.Send({{"cmd", "events"}, {"clear", true}});
        driver.Send({{"cmd", "press"}, {"button", "replayButton"}});
        driver.Send({{"cmd", "advance"}, {"seconds", 1}});
        const Json asking = driver.Send({{"cmd", "state"}});
        // The question is the only popup listed: the settings dialog is no longer open beside it.
        EXPECT_EQ(asking["popups"], Json::parse(R"([{"type":997,"name":"Popup_Question"}])"));
        EXPECT_EQ(asking["buttons"], Json::parse(R"(["cancelButton","confirmButton"])"));
        EXPECT_EQ(driver.Send({{"cmd", "events"}})["events"], Json::array()) << "nothing yet";

        driver.Send({{"cmd", "press"}, {"button", confirm ? "confirmButton" : "cancelButton"}});
        driver.Send({{"cmd", "advance"}, {"seconds", 1}});
        const Json after = driver.Send({{"cmd", "state"}});
        EXPECT_EQ(after["popups"], Json::array());
        // Drops count y from the bottom, while the board lists its top row first, so the drop at x
        // 7, y 7 shows in row 7 - 7 = 0, column 7. It is filled after a cancel and empty after a
        // yes.
        EXPECT_EQ(after["board"][0][7] != 0, !confirm) << "the top right brick of the move";
        EXPECT_EQ(after["gameState"]["gameTryCount"],
                  Scenario::kMidGameTryCount + (confirm ? 1 : 0));
        const Json events = driver.Send({{"cmd", "events"}})["events"];
        // The size is tested first, so an empty list is never indexed. A yes must give exactly one
        // event, START.
        EXPECT_EQ(events.size() == 1 && events[0]["name"] == "START", confirm) << events.dump();
    }
}

TEST(SettingsScenario, RestartInAnAdventureLevelAsksThenStartsTheLevelAgain) {
    TestSupport::TempDir data, assets;
    WriteMintPack(assets.Path() / "assets");
    DriverProcess driver(data.Path(), {"--assets", (assets.Path() / "assets").string()});
    ASSERT_NO_FATAL_FAILURE(OpenMintLevel(driver));
    // The board before any move is the reference for the restarted level.
    const Json empty = driver.Send({{"cmd", "state"}})["board"];
    bool dropped = false;
    // Tries the bottom row from the left, as the figure's shape is not known here, and stops at
    // the first accepted drop so that only one figure is placed.
    for (int x = 0; x < 8 && !dropped; ++x)
        dropped =
            driver.Send({{"cmd", "drop"}, {"slot", 0}, {"x", x}, {"y", 0}})["accepted"] == true;
    ASSERT_TRUE(dropped);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    // Without a visible change here, the final comparison with the empty board would prove nothing
    // about the restart.
    ASSERT_NE(driver.Send({{"cmd", "state"}})["board"], empty);

    OpenSettings(driver);
    driver.Send({{"cmd", "press"}, {"button", "replayButton"}});
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_EQ(driver.Send({{"cmd", "state"}})["popups"],
              Json::parse(R"([{"type":997,"name":"Popup_Question"}])"));
    driver.Send({{"cmd", "press"}, {"button", "confirmButton"}});
    driver.Send({{"cmd", "advance"}, {"seconds", 2}});
    const Json again = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(again["scene"], "In Game Scene");
    EXPECT_EQ(again["level"]["index"], 0);
    EXPECT_EQ(again["board"], empty) << "the level as designed";
}

}  // namespace

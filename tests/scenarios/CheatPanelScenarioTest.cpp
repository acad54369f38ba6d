/*
 * Presses the buttons of the driver's cheat panel by name and checks the effect in the replies:
 * the stored game, the quests, the level picture and the buttons on show. The adventure tests
 * share a fixture that writes a two-level pack and starts a driver with the panel switched on; the
 * others make their own driver over a fresh data folder. In the tests that use the panel, its
 * switch is pressed first, since the controls are listed after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// Takes the reply to "start" or "state" and looks for the whole name, so a control inside another
// needs its full path, such as "levelControl/increaseButton".
bool Shows(const Json& state, const std::string& button) {
    const Json& buttons = state["buttons"];
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// A live pack "Mint": a Score level (a score above 500), then a Collect level.
class AdventureCheats : public ::testing::Test {
protected:
    void SetUp() override {
        PuzzleGame::PackData pack;
        pack.name = "Mint";
        pack.width = 2;
        pack.height = 1;
        pack.levelCount = 2;
        // One row of two cells, one for each level; the picture in the pack popup has the same
        // shape.
        pack.mapData = {{1, 2}};
        Scenario::WriteAdventureAssets(assets_.Path() / "assets", pack,
                                       {Scenario::EmptyBoardLevel("Mint", 0, {{999, 500}}),
                                        Scenario::EmptyBoardLevel("Mint", 1, {{3, 5}, {6, 4}})},
                                       true);
        // Created here and not with the fixture's members, because the assets it is pointed to
        // must be written first.
        driver_ = std::make_unique<DriverProcess>(
            data_.Path(),
            std::vector<std::string>{"--cheats", "--assets", (assets_.Path() / "assets").string()});
    }

    // Stores the progress before the start, so that the scene opens on the wanted level. For level
    // 1 the text becomes {"isFirstUser":false,"packName":"Mint","levelIndex":1}.
    Json Start(int levelIndex, const char* scene) {
        const std::string progress = R"({"isFirstUser":false,"packName":"Mint","levelIndex":)" +
                                     std::to_string(levelIndex) + "}";
        driver_->Send({{"cmd", "prefs.set"}, {"key", "UserProgress"}, {"value", progress}});
        Json start = driver_->Send({{"cmd", "start"}, {"scene", scene}, {"mode", "Adventure"}});
        EXPECT_EQ(start["ok"], true) << start.dump();
        return start;
    }
    // False when the driver refuses the press, which the tests also use to show that a button is
    // not there.
    bool Press(const std::string& button) {
        return driver_->Send({{"cmd", "press"}, {"button", button}}).value("ok", false);
    }
    // The saved game as the driver reports it, in contrast to the top-level fields of the state.
    Json Stored() { return driver_->Send({{"cmd", "state"}})["gameState"]; }

    TestSupport::TempDir data_, assets_;
    // Declared after the folders, so it is destroyed first and the driver is gone before they are.
    std::unique_ptr<DriverProcess> driver_;
};

// The first press alone passes the quest's 500, yet the three after it must still be accepted and
// saved.
TEST_F(AdventureCheats, AScoreLevelTakesTheScoreButtonsWhichSaveTheLevel) {
    Start(0, "In Game Scene");
    driver_->Send({{"cmd", "advance"}, {"seconds", 2}});  // past the mission
    ASSERT_TRUE(Press("cheatSwitchButton"));
    const Json state = driver_->Send({{"cmd", "state"}});
    EXPECT_FALSE(Shows(state, "collectHiddenBlockControl/Image Button 0"));
    for (const char* button :
         {"adventureMode1000ScoreButtonControl", "adventureMode100ScoreButtonControl",
          "adventureMode10ScoreButtonControl", "adventureMode1ScoreButtonControl"})
        ASSERT_TRUE(Press(button)) << button;
    // 1000 + 100 + 10 + 1: each button has a digit of its own, so a press lost or counted twice
    // shows in the sum.
    EXPECT_EQ(Stored()["score"], 1111) << "each press saved the level";
}

// The quests start at 5 and 4. One press of button 0 leaves 4 and two of button 1 leave 2; the
// unequal numbers would reveal buttons that were swapped.
TEST_F(AdventureCheats, ACollectButtonCollectsABrickOfItsOwnQuest) {
    Start(1, "In Game Scene");
    driver_->Send({{"cmd", "advance"}, {"seconds", 2}});
    ASSERT_TRUE(Press("cheatSwitchButton"));
    EXPECT_FALSE(Press("adventureMode1ScoreButtonControl")) << "no score buttons here";
    ASSERT_TRUE(Press("collectHiddenBlockControl/Image Button 1"));
    ASSERT_TRUE(Press("collectHiddenBlockControl/Image Button 1"));
    ASSERT_TRUE(Press("collectHiddenBlockControl/Image Button 0"));
    EXPECT_EQ(Stored()["quests"], Json::parse(R"([{"targetIndex":3,"requireCount":4},
                                                {"targetIndex":6,"requireCount":2}])"))
        << "saved with every press";
    // The same count in the running level, so the saved game and the one on screen agree.
    EXPECT_EQ(driver_->Send({{"cmd", "state"}})["quests"][1]["requireCount"], 2);
}

// Begins at level index 1, with the first of two levels done, and steps the index from within the
// popup.
TEST_F(AdventureCheats, ThePackPopupShowsTheLevelControlWhichMovesThePicture) {
    Start(1, "Main Scene");
    ASSERT_TRUE(Press("adventureModePlayButton"));
    driver_->Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_TRUE(Press("cheatSwitchButton"));
    Json state = driver_->Send({{"cmd", "state"}});
    // One level is behind the player, so the first cell is coloured and the second still empty.
    ASSERT_EQ(state["map"], Json::parse(R"([["coloured","empty"]])")) << state.dump();
    ASSERT_TRUE(Press("levelControl/increaseButton"));
    state = driver_->Send({{"cmd", "state"}});
    EXPECT_EQ(state["map"], Json::parse(R"([["coloured","coloured"]])"))
        << "the picture follows the level the panel sets";
    // The preference's value is itself JSON text, so it is parsed a second time. The index 2
    // equals the number of levels: it lies past the last one, with the whole picture coloured.
    const Json stored = driver_->Send({{"cmd", "prefs.get"}, {"key", "UserProgress"}});
    EXPECT_EQ(Json::parse(stored["value"].get<std::string>())["levelIndex"], 2);

    // Closed, the popup takes its controls along and the menu's buttons are free again.
    ASSERT_TRUE(Press("closeButton"));
    driver_->Send({{"cmd", "advance"}, {"seconds", 1}});
    state = driver_->Send({{"cmd", "state"}});
    EXPECT_FALSE(Shows(state, "cheatSwitchButton"));
    EXPECT_FALSE(Shows(state, "levelControl/increaseButton"));
    ASSERT_TRUE(Press("classicModePlayButton"));
    driver_->Send({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_EQ(driver_->Send({{"cmd", "state"}})["scene"], "In Game Scene");
}

// Started without "--cheats", the game does not even offer the switch.
TEST(CheatPanelScenario, OnlyAskedForTheDriverPlacesThePanel) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    EXPECT_FALSE(Shows(driver.Send({{"cmd", "start"}}), "cheatSwitchButton"));
}

// A fresh data folder starts in a classic game, so the controls are at hand without passing
// through the menu.
TEST(CheatPanelScenario, TheClassicControlsChangeTheRunningGameAndEndIt) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), {"--cheats"});
    const Json start = driver.Send({{"cmd", "start"}});
    ASSERT_TRUE(Shows(start, "cheatSwitchButton"));
    EXPECT_FALSE(Shows(start, "gameOverButtonControl")) << "the panel opens with its switch";
    driver.Send({{"cmd", "press"}, {"button", "cheatSwitchButton"}});

    // The combo button is listed twice, which gives the combo of 2 below; the four score buttons
    // add up to 1111.
    for (const char* button :
         {"classicMode1000ScoreButtonControl", "classicMode100ScoreButtonControl",
          "classicMode10ScoreButtonControl", "classicMode1ScoreButtonControl",
          "classicModeComboButtonControl", "classicModeComboButtonControl"})
        ASSERT_EQ(driver.Send({{"cmd", "press"}, {"button", button}}).value("ok", false), true)
            << button;
    const Json stored = driver.Send({{"cmd", "state"}})["gameState"];
    EXPECT_EQ(stored["score"], 1111) << "each press saved the game";
    EXPECT_EQ(stored["combo"], 2);
    EXPECT_EQ(stored["bestCombo"], 2);

    driver.Send({{"cmd", "press"}, {"button", "gameOverButtonControl"}});
    // Half a second of game time lets the fail popup open before the popups are read.
    driver.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["popups"],
              Json::parse(R"([{"type":900,"name":"Popup_Fail"}])"));
}

TEST(CheatPanelScenario, TheMainSceneShowsNoPanelSoItsPlayButtonsTakeThePress) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), {"--cheats"});
    // Sent before the start: without it a fresh folder would open the game instead of the menu.
    driver.Send(
        {{"cmd", "prefs.set"}, {"key", "UserProgress"}, {"value", R"({"isFirstUser":false})"}});
    const Json main = driver.Send({{"cmd", "start"}});
    ASSERT_EQ(main["scene"], "Main Scene");
    EXPECT_FALSE(Shows(main, "cheatSwitchButton")) << "nothing to cheat in the menu";
    // The panel's controls have "Control" in their names, so this catches a stray one whichever it
    // is.
    for (const Json& button : main["buttons"])
        EXPECT_EQ(button.get<std::string>().find("Control"), std::string::npos) << button;

    ASSERT_EQ(
        driver.Send({{"cmd", "press"}, {"button", "classicModePlayButton"}}).value("ok", false),
        true);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json game = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(game["scene"], "In Game Scene") << "the press reached the CLASSIC button";
    EXPECT_TRUE(Shows(game, "cheatSwitchButton")) << "the game's controls come with the game";
}

// The game over button serves twice here: its presence proves that the panel is open, and pressing
// it brings up the popup that must close the panel.
TEST(CheatPanelScenario, TheOpenPanelClosesAsAPopupOpensAndLeavesItsButtonsFree) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), {"--cheats"});
    driver.Send({{"cmd", "start"}});
    driver.Send({{"cmd", "press"}, {"button", "cheatSwitchButton"}});
    ASSERT_TRUE(Shows(driver.Send({{"cmd", "state"}}), "gameOverButtonControl"));

    driver.Send({{"cmd", "press"}, {"button", "gameOverButtonControl"}});
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json over = driver.Send({{"cmd", "state"}});
    // Without a popup the checks below would prove nothing about its effect on the panel, so the
    // test stops here.
    ASSERT_FALSE(over["popups"].empty());
    EXPECT_FALSE(Shows(over, "gameOverButtonControl")) << "the panel went as the popup opened";
    EXPECT_TRUE(Shows(over, "cheatSwitchButton")) << "and can be opened again";
}

}  // namespace

// What the player reads around the play, through the real program: the menu's best score,
// settings and pack time, the adventure's level number and pack progress, the end of the
// tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdventureAssets.h"
#include "DriverProcess.h"
#include "TutorialSteps.h"
#include "classic/state/GameStateViredOdeza.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// Matches whole entries only: "Level 3" is not found in a list that holds just "Level 30".
bool Contains(const Json& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// True if one text or more begins with `start`, false for an empty list. An entry that is not a
// string makes `get` throw.
bool ShowsTextStartingWith(const Json& state, const std::string& start) {
    return std::any_of(state["texts"].begin(), state["texts"].end(), [&](const Json& text) {
        return text.get<std::string>().starts_with(start);
    });
}

// A live pack "Mint" of three score levels, and a returning player at `levelIndex` of it whose
// classic best is `best`.
class PlayerScreens : public ::testing::Test {
protected:
    // The assets are written before the driver is built, since their folder goes to it as an
    // argument. The start command is left to each test, which stores its player first.
    void SetUp() override {
        PuzzleGame::PackData pack;
        pack.name = "Mint";
        pack.width = 3;
        pack.height = 1;
        pack.levelCount = 3;
        pack.mapData = {{1, 2, 3}};
        Scenario::WriteAdventureAssets(assets_.Path() / "assets", pack,
                                       {Scenario::EmptyBoardLevel("Mint", 0, {{999, 500}}),
                                        Scenario::EmptyBoardLevel("Mint", 1, {{999, 500}}),
                                        Scenario::EmptyBoardLevel("Mint", 2, {{999, 500}})},
                                       true);
        driver_ = std::make_unique<DriverProcess>(
            data_.Path(),
            std::vector<std::string>{"--assets", (assets_.Path() / "assets").string()});
    }

    // `levelIndex` counts from 0, so 2 is the third and last level of the pack. Call it before the
    // start command, so that the menu comes up with these values.
    void StorePlayer(int levelIndex, int best) {
        const Json progress = {
            {"isFirstUser", false}, {"packName", "Mint"}, {"levelIndex", levelIndex}};
        driver_->Send({{"cmd", "prefs.set"}, {"key", "UserProgress"}, {"value", progress.dump()}});
        // Starting from a default state's own JSON keeps the other fields in the form the game
        // writes. A `tutorialLevel` of -1 is what a finished tutorial leaves, as the last test
        // checks.
        Json game = PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza().ToJson();
        game["topScore"] = best;
        game["tutorialLevel"] = -1;
        driver_->Send({{"cmd", "prefs.set"}, {"key", "ViredOdeza"}, {"value", game.dump()}});
    }
    // Returns the state one second after the press, which gives a popup or a scene change time to
    // show. A refused press is recorded with EXPECT, because ASSERT cannot be used in a function
    // that returns a value; the steps after it still run.
    Json Press(const std::string& button) {
        Json reply = driver_->Send({{"cmd", "press"}, {"button", button}});
        EXPECT_EQ(reply.value("ok", false), true) << button << ": " << reply.dump();
        driver_->Send({{"cmd", "advance"}, {"seconds", 1}});
        return driver_->Send({{"cmd", "state"}});
    }

    // Members are destroyed in reverse order, so the driver goes before the folders it was given.
    TestSupport::TempDir data_, assets_;
    std::unique_ptr<DriverProcess> driver_;
};

TEST_F(PlayerScreens, TheMenuShowsTheBestScoreAndHowLongThePackRunsAndItsSettingsAreTheSound) {
    StorePlayer(1, 12480);
    const Json main = driver_->Send({{"cmd", "start"}});
    ASSERT_EQ(main["scene"], "Main Scene");
    EXPECT_TRUE(Contains(main["texts"], "BEST 12,480")) << main["texts"].dump();
    EXPECT_TRUE(Contains(main["texts"], "Ends in")) << "the time left says what it is";
    // The expected time comes from the same reply as the texts, so the check does not depend on
    // the clock. The lookup is on a const Json, where a missing key is not inserted and must not
    // be asked for.
    EXPECT_TRUE(Contains(main["texts"], main["main"]["remainTime"].get<std::string>()));

    const Json settings = Press("settingButton");
    // Comparing the whole list also demands that no second popup is open.
    ASSERT_EQ(settings["popups"], Json::parse(R"([{"type":999,"name":"Popup_Setting"}])"));
    for (const char* button : {"musicToggleButton", "effectCountToggleButton", "closeButton"})
        EXPECT_TRUE(Contains(settings["buttons"], button)) << button;
    for (const char* button : {"homeButton", "replayButton"})
        EXPECT_FALSE(Contains(settings["buttons"], button)) << button << " with no game to leave";

    // Muted from the menu, the switch holds in the game, whose settings offer home and restart.
    Press("musicToggleButton");
    Press("closeButton");
    Press("classicModePlayButton");
    const Json game = Press("settingButton");
    ASSERT_EQ(game["scene"], "In Game Scene");
    for (const char* button : {"homeButton", "replayButton", "musicToggleButton"})
        EXPECT_TRUE(Contains(game["buttons"], button)) << button;
    // The stored value is a string that holds JSON, hence the second parse. StorePlayer does not
    // write `isBackgroundMusicMuted`, so the flag can only be there because the program saved it.
    const Json stored = driver_->Send({{"cmd", "prefs.get"}, {"key", "UserProgress"}});
    EXPECT_EQ(Json::parse(stored["value"].get<std::string>())["isBackgroundMusicMuted"], true);
}

// Looking for the prefix "BEST" rather than "BEST 0" also rules out the label with any other
// number.
TEST_F(PlayerScreens, ANewPlayerOfTheMenuSeesNoBestScoreYet) {
    StorePlayer(0, 0);
    const Json main = driver_->Send({{"cmd", "start"}});
    EXPECT_FALSE(ShowsTextStartingWith(main, "BEST")) << main["texts"].dump();
}

// One index gives two numbers: with `levelIndex` 2, two of the three levels are behind the player,
// so the pack reads "2 / 3", while the level to play next is 2 + 1, "Level 3".
TEST_F(PlayerScreens, ThePackPictureNamesThePackAndItsProgressAndTheLevelShowsItsNumber) {
    StorePlayer(2, 100);
    driver_->Send({{"cmd", "start"}});
    const Json pack = Press("adventureModePlayButton");
    ASSERT_FALSE(pack["popups"].empty());
    EXPECT_TRUE(Contains(pack["texts"], "Mint \u00b7 2 / 3")) << pack["texts"].dump();

    const Json level = Press("levelPlayButton");
    ASSERT_EQ(level["scene"], "In Game Scene");
    ASSERT_EQ(level["mode"], "Adventure");
    EXPECT_TRUE(Contains(level["texts"], "Level 3")) << level["texts"].dump();
    EXPECT_FALSE(ShowsTextStartingWith(level, "Level 1"));
}

// Does without the fixture and its stored player: the data folder is empty, so the game begins
// with the tutorial.
TEST(PlayerScreensScenario, TheEndOfTheTutorialIsSaidBeforeItGoesAndTheGameGoesOn) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    const std::string done = "Tutorial complete \u2014 now it's your game";
    Scenario::StartAndPlayTutorial(driver);
    // The state is read with no advance in between, because the closing line stays only briefly.
    Json state = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(state["gameState"]["tutorialLevel"], -1);
    EXPECT_TRUE(Contains(state["texts"], done)) << state["texts"].dump();
    for (const Json& figure : state["tray"])
        EXPECT_NE(figure, nullptr) << "the player's own tray is dealt under the line";

    // `state` still holds the reply from before the advance, so it has to be fetched again to see
    // the line gone.
    driver.Send({{"cmd", "advance"}, {"seconds", 3}});
    state = driver.Send({{"cmd", "state"}});
    EXPECT_FALSE(Contains(state["texts"], done)) << "it is a moment, not a new banner";
}

}  // namespace

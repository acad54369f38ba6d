#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DriverProcess.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

bool Shows(const Json& state, const std::string& button) {
    const Json& buttons = state["buttons"];
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

TEST(CheatPanelScenario, OnlyAskedForTheDriverPlacesThePanel) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    EXPECT_FALSE(Shows(driver.Send({{"cmd", "start"}}), "cheatSwitchButton"));
}

TEST(CheatPanelScenario, TheClassicControlsChangeTheRunningGameAndEndIt) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), {"--cheats"});
    const Json start = driver.Send({{"cmd", "start"}});
    ASSERT_TRUE(Shows(start, "cheatSwitchButton"));
    EXPECT_FALSE(Shows(start, "gameOverButtonControl")) << "the panel opens with its switch";
    driver.Send({{"cmd", "press"}, {"button", "cheatSwitchButton"}});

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
    driver.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["popups"],
              Json::parse(R"([{"type":900,"name":"Popup_Fail"}])"));
}

TEST(CheatPanelScenario, TheMainSceneHidesEveryContext) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path(), {"--cheats"});
    driver.Send(
        {{"cmd", "prefs.set"}, {"key", "UserProgress"}, {"value", R"({"isFirstUser":false})"}});
    ASSERT_EQ(driver.Send({{"cmd", "start"}})["scene"], "Main Scene");
    driver.Send({{"cmd", "press"}, {"button", "cheatSwitchButton"}});
    const Json state = driver.Send({{"cmd", "state"}});
    EXPECT_TRUE(Shows(state, "cheatSwitchButton"));
    for (const Json& button : state["buttons"])
        EXPECT_EQ(button.get<std::string>().find("Control"), std::string::npos) << button;
}

}  // namespace

/*
 * Plays a classic game in one driver process, quits it and checks that a second process on the
 * same data folder goes on with the same game. The first process plays the tutorial and up to two
 * more drops, and its last state reply is the yardstick for the second. The folder is what the two
 * have in common, so the first is finished before the second starts.
 */
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "GameStart.h"
#include "TutorialSteps.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// Drops each tray figure at the first board cell that takes it, scanning from the bottom left.
void DropWhateverFits(DriverProcess& driver, int figures) {
    // A slot gives up at most one figure, and a slot refused at all 64 cells is passed over. Fewer
    // than `figures` drops may happen, so the caller checks the outcome itself.
    for (int slot = 0; slot < 3 && figures > 0; ++slot) {
        for (int y = 0; y < 8 && figures > 0; ++y) {
            bool dropped = false;
            for (int x = 0; x < 8 && !dropped; ++x) {
                dropped =
                    driver.Send(
                        {{"cmd", "drop"}, {"slot", slot}, {"x", x}, {"y", y}})["accepted"] == true;
            }
            if (dropped) {
                --figures;
                driver.Send({{"cmd", "advance"}, {"seconds", 1}});
                break;
            }
        }
    }
}

TEST(ResumeScenario, ASecondProcessOnTheSameDataContinuesTheGameWhereItStood) {
    TestSupport::TempDir data;
    Json before;
    {
        DriverProcess driver(data.Path());
        Scenario::StartAndPlayTutorial(driver);
        DropWhateverFits(driver, 2);
        before = driver.Send({{"cmd", "state"}});
        ASSERT_EQ(driver.Send({{"cmd", "quit"}})["ok"], true);
        ASSERT_EQ(driver.Finish(), 0);
    }
    // The last tutorial step leaves the score at 10, so only drops made after it can raise it
    // further.
    ASSERT_GT(before["gameState"]["score"].get<int>(), 10) << "the two drops scored";

    DriverProcess again(data.Path());
    const Json after = Scenario::StartClassicGame(again);
    EXPECT_EQ(after["board"], before["board"]);
    EXPECT_EQ(after["tray"], before["tray"]);
    for (const char* key :
         {"score", "combo", "comboLife", "waveCount", "topScore", "tutorialLevel"}) {
        EXPECT_EQ(after["gameState"][key], before["gameState"][key]) << key;
    }
    // The resumed game is playable: the figure left in the tray still goes somewhere.
    DropWhateverFits(again, 1);
    EXPECT_NE(again.Send({{"cmd", "state"}})["board"], before["board"]);
}

}  // namespace

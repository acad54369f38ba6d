/*
 * Checks the tutorial as a player meets it: the three lessons, a refused drop within a lesson and
 * a refused drop in the classic game that follows. Input goes in as drag, release and drop
 * commands; results are read from the state and event replies after game time has been advanced.
 * Step places and scores come from kTutorialSteps, which StartAndPlayTutorial plays as well. The
 * place (3, 3) written out in two of the tests repeats the first step and has to change with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverProcess.h"
#include "TutorialSteps.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;
using Scenario::kTutorialSlot;

// The board is an array of rows of numbers, where 0 is an empty cell.
int Filled(const Json& board) {
    int count = 0;
    for (const Json& row : board) {
        for (const Json& cell : row)
            count += cell.get<int>() != 0;
    }
    return count;
}

// The tutorial's own events on one sink (the banner's impression goes there too).
std::vector<std::string> TutorialEvents(const Json& events, const std::string& sink) {
    // The order of the events is kept, so a caller can compare the sequence and not just the
    // names.
    std::vector<std::string> names;
    for (const Json& event : events["events"]) {
        const std::string name = event["name"].get<std::string>();
        if (event["sink"] == sink && name.starts_with("TUTORIAL_"))
            names.push_back(name);
    }
    return names;
}

// The first lesson is played as a drag and a release, the other two as drops, so both ways of
// placing a figure are covered.
TEST(TutorialScenario, ThreeStepsTeachRowColumnAndCrossThenTheClassicGameBegins) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    const Json start = driver.Send({{"cmd", "start"}});
    ASSERT_EQ(start["scene"], "In Game Scene");
    EXPECT_EQ(start["mode"], "Classic");
    EXPECT_EQ(start["gameState"]["tutorialLevel"], 0);
    // Only the middle slot holds the lesson's figure: a bar of three.
    EXPECT_EQ(start["tray"][0], nullptr);
    EXPECT_EQ(start["tray"][2], nullptr);
    // Cells are x, y offsets from the first brick. Held at (3, 3), the bar therefore covers (3,
    // 3), (4, 3) and (5, 3), which the preview must show.
    EXPECT_EQ(start["tray"][kTutorialSlot]["cells"], Json::parse("[[0,0],[1,0],[2,0]]"));

    // Held over the gap, the preview shows where the bar lands.
    const Json drag = driver.Send({{"cmd", "drag"}, {"slot", kTutorialSlot}, {"x", 3}, {"y", 3}});
    EXPECT_EQ(drag["highlight"]["cells"], Json::parse("[[3,3],[4,3],[5,3]]"));
    EXPECT_FALSE(drag["highlight"]["recoloured"].empty())
        << "the completed column shows in the figure's colour";
    EXPECT_EQ(driver.Send({{"cmd", "release"}})["accepted"], true);

    int expectedLevel = 1;
    for (const Scenario::TutorialStep& step : Scenario::kTutorialSteps) {
        // The drag and release above already played the first step, so the loop just checks its
        // result. The test is by address, which works because `step` is a reference into the
        // array; a copy would never match.
        if (&step != &Scenario::kTutorialSteps[0]) {
            const Json reply = driver.Send(
                {{"cmd", "drop"}, {"slot", kTutorialSlot}, {"x", step.x}, {"y", step.y}});
            ASSERT_EQ(reply["accepted"], true) << "step " << expectedLevel;
        }
        driver.Send({{"cmd", "advance"}, {"seconds", 2}});
        const Json state = driver.Send({{"cmd", "state"}});
        EXPECT_EQ(state["gameState"]["score"], step.scoreAfter) << "step " << expectedLevel;
        const int tutorialLevel = state["gameState"]["tutorialLevel"].get<int>();
        // The level is 0 in the first lesson and 1 and 2 after the first two steps; the third step
        // gives -1, not 3.
        if (expectedLevel < 3) {
            EXPECT_EQ(tutorialLevel, expectedLevel);
            EXPECT_GT(Filled(state["board"]), 0) << "the next lesson's board is laid out";
        } else {
            EXPECT_EQ(tutorialLevel, -1) << "the tutorial is over";
            EXPECT_EQ(Filled(state["board"]), 0);
            for (const Json& figure : state["tray"])
                EXPECT_NE(figure, nullptr) << "a full tray is dealt";
            EXPECT_EQ(state["gameState"]["waveCount"], 1);
        }
        ++expectedLevel;
    }

    const Json events = driver.Send({{"cmd", "events"}});
    // Both sinks must give these six names in this order, so a repeated or late event fails too.
    const std::vector<std::string> expected = {"TUTORIAL_1_START", "TUTORIAL_1_END",
                                               "TUTORIAL_2_START", "TUTORIAL_2_END",
                                               "TUTORIAL_3_START", "TUTORIAL_3_END"};
    EXPECT_EQ(TutorialEvents(events, "quillo"), expected);
    EXPECT_EQ(TutorialEvents(events, "analytics"), expected);
}

TEST(TutorialScenario, ADropThatTeachesNothingIsRefusedAndTheFigureGoesBack) {
    struct Case {
        const char* what;
        int x;
        int y;
    };
    // A place on the board that completes nothing, and a place half off the board.
    const Case cases[] = {{"completes no line", 0, 0}, {"off the board", 6, 7}};
    // Each case gets its own folder and process, so one refusal cannot affect the next. At (6, 7)
    // the bar would cover x = 6, 7 and 8, while the last column is 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        DriverProcess driver(data.Path());
        const Json before = driver.Send({{"cmd", "start"}});
        EXPECT_EQ(
            driver.Send(
                {{"cmd", "drop"}, {"slot", kTutorialSlot}, {"x", c.x}, {"y", c.y}})["accepted"],
            false);
        // The figure needs time to return to its slot before the tray is compared.
        driver.Send({{"cmd", "advance"}, {"seconds", 1}});
        const Json after = driver.Send({{"cmd", "state"}});
        EXPECT_EQ(after["board"], before["board"]);
        EXPECT_EQ(after["tray"], before["tray"]) << "the figure is back in its slot";
        EXPECT_EQ(after["gameState"]["score"], 0);
        EXPECT_EQ(after["gameState"]["tutorialLevel"], 0);
        // The lesson goes on: the right place still takes the figure.
        EXPECT_EQ(
            driver.Send({{"cmd", "drop"}, {"slot", kTutorialSlot}, {"x", 3}, {"y", 3}})["accepted"],
            true);
    }
}

TEST(TutorialScenario, AFigureOverlappingBricksIsRefusedInTheClassicGame) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    Scenario::StartAndPlayTutorial(driver);
    const Json dealt = driver.Send({{"cmd", "state"}});
    // The tutorial ends with an empty board, so no brick is in the way of this first drop.
    ASSERT_EQ(driver.Send({{"cmd", "drop"}, {"slot", 0}, {"x", 0}, {"y", 0}})["accepted"], true);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json placed = driver.Send({{"cmd", "state"}});
    // Without a brick on the board the second drop would have nothing to overlap, and its refusal
    // would prove nothing.
    ASSERT_GT(Filled(placed["board"]), 0);

    EXPECT_EQ(driver.Send({{"cmd", "drop"}, {"slot", 1}, {"x", 0}, {"y", 0}})["accepted"], false);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json after = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(after["board"], placed["board"]);
    // No accepted drop touched slot 1, so it is compared with the deal; board and score are
    // compared with the state after the first drop.
    EXPECT_EQ(after["tray"][1], dealt["tray"][1]);
    EXPECT_EQ(after["gameState"]["score"], placed["gameState"]["score"]);
}

}  // namespace

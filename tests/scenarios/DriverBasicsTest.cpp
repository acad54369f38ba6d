/*
 * Checks the driver's line protocol: a JSON command goes in, and one JSON reply comes back with
 * "ok" and, on refusal, an "error" text. Each test starts its driver on a temporary data folder,
 * so no preferences carry over unless the test reuses the folder on purpose. Preference commands
 * work before the start command, while state and advance need it first. Game time moves by the
 * commands sent, which lets tests compare times and whole replies exactly or to a tiny tolerance.
 */
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "TutorialSteps.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

TEST(DriverBasics, AnswersEveryLineAndGoesOnAfterBadOnes) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    struct Case {
        const char* line;
        const char* errorFragment;
    };
    // No start is sent in this test, so state and advance are refused for that reason. The two
    // prefs commands get as far as their own field checks, which shows they do not need a start.
    const Case cases[] = {
        {"this is not json", "malformed line"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"no":"cmd"})", "missing field \"cmd\""},
        {R"({"cmd":"dance"})", "unknown command \"dance\""},
        {R"({"cmd":"state"})", "not started"},
        {R"({"cmd":"advance","seconds":1})", "not started"},
        {R"({"cmd":"prefs.get"})", "missing field \"key\""},
        {R"({"cmd":"prefs.set","key":"k","value":3})", "must be a string"},
    };
    for (const Case& c : cases) {
        const Json reply = driver.SendLine(c.line);
        // The default is true, so a reply that lacks "ok" fails the test instead of passing as a
        // refusal.
        EXPECT_EQ(reply.value("ok", true), false) << c.line;
        EXPECT_NE(reply.value("error", std::string()).find(c.errorFragment), std::string::npos)
            << c.line << " -> " << reply.dump();
    }
    // After all the bad lines the driver still answers, and quitting gives exit code 0.
    EXPECT_EQ(driver.Send({{"cmd", "quit"}}), (Json{{"ok", true}}));
    EXPECT_EQ(driver.Finish(), 0);
}

// Numbers from outside are checked against their range before they can wrap into another one.
TEST(DriverBasics, NumbersOutOfRangeAreRefusedNamingTheField) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    driver.Send({{"cmd", "start"}});
    // Reads the clock by advancing it by zero seconds.
    const auto now = [&driver] {
        return driver.Send({{"cmd", "advance"}, {"seconds", 0}})["time"];
    };
    const Json timeBefore = now();
    // Without this check a missing time would be null both before and after, and the comparison at
    // the end would pass for nothing.
    ASSERT_TRUE(timeBefore.is_number());
    // The slot 4294967297 is 2^32 + 1 and would become slot 1 if cut to 32 bits; 0.5 would become
    // slot 0 if truncated. Both would then look valid, so the refusal has to come before any
    // conversion. The values of 1e300 fit no integer type.
    const struct {
        const char* line;
        const char* errorFragment;
    } cases[] = {
        {R"({"cmd":"advance","seconds":36000000})", "\"seconds\" must be a number from 0 to 86400"},
        {R"({"cmd":"advance","seconds":-1})", "\"seconds\" must be a number from 0 to 86400"},
        {R"({"cmd":"drag","slot":4294967297,"x":0,"y":0})", "\"slot\" must be an integer from"},
        {R"({"cmd":"drag","slot":1e300,"x":0,"y":0})", "\"slot\" must be an integer from"},
        {R"({"cmd":"drag","slot":0,"x":-1e300,"y":0})", "\"x\" must be an integer from"},
        {R"({"cmd":"drag","slot":0.5,"x":0,"y":0})", "\"slot\" must be an integer from"},
    };
    for (const auto& c : cases) {
        const Json reply = driver.SendLine(c.line);
        EXPECT_EQ(reply.value("ok", true), false) << c.line;
        EXPECT_NE(reply.value("error", std::string()).find(c.errorFragment), std::string::npos)
            << c.line << " -> " << reply.dump();
    }
    EXPECT_EQ(now(), timeBefore) << "a refused advance leaves the clock alone";
    EXPECT_EQ(driver.Send({{"cmd", "quit"}}), (Json{{"ok", true}}));
    EXPECT_EQ(driver.Finish(), 0);
}

// The error has to list usable names, so whoever sends the command can correct it from the reply
// alone. The last key shows that a refusal does not stop later keys from working.
TEST(DriverBasics, AKeyTheGameDoesNotKnowIsRefusedWithTheNamesItKnows) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    ASSERT_EQ(driver.Send({{"cmd", "start"}})["ok"], true);
    const Json unknown = driver.Send({{"cmd", "key"}, {"key", "Enter"}});
    EXPECT_EQ(unknown.value("ok", true), false);
    const std::string error = unknown.value("error", std::string());
    EXPECT_NE(error.find("unknown key \"Enter\""), std::string::npos) << error;
    for (const char* known : {"\"1\"", "\"Left\"", "\"Return\"", "\"Escape\""})
        EXPECT_NE(error.find(known), std::string::npos) << known << " in " << error;
    EXPECT_EQ(driver.Send({{"cmd", "key"}, {"key", "Return"}}), (Json{{"ok", true}}));
}

// Two drivers use the same data folder one after the other. The inner scope ends the first before
// the second opens the store.
TEST(DriverBasics, PreferencesWrittenBeforeTheStartReachTheNextProcess) {
    TestSupport::TempDir data;
    {
        DriverProcess driver(data.Path());
        // A key that was never set is no error: the reply is ok with a null value.
        EXPECT_EQ(driver.Send({{"cmd", "prefs.get"}, {"key", "greeting"}}),
                  (Json{{"ok", true}, {"value", nullptr}}));
        EXPECT_EQ(driver.Send({{"cmd", "prefs.set"}, {"key", "greeting"}, {"value", "hello"}}),
                  (Json{{"ok", true}}));
        EXPECT_EQ(driver.Finish(), 0);  // end of input is a clean quit
    }
    DriverProcess again(data.Path());
    EXPECT_EQ(again.Send({{"cmd", "prefs.get"}, {"key", "greeting"}}),
              (Json{{"ok", true}, {"value", "hello"}}));
}

TEST(DriverBasics, TheStartBringsTheAdNetworkUpAndTheSceneShowsTheBanner) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    driver.Send({{"cmd", "start"}});
    // Asked straight after the start with no time advanced in between, so the network cannot have
    // come up during later frames.
    EXPECT_EQ(driver.Send({{"cmd", "ads"}})["state"]["initialized"], true)
        << "up before the scene's start";
    driver.Send({{"cmd", "advance"}, {"seconds", 2}});  // the banner's load takes a second
    const Json banner = driver.Send({{"cmd", "ads"}})["state"]["banner"];
    EXPECT_EQ(banner.value("loaded", false), true) << banner.dump();
    EXPECT_EQ(banner.value("visible", false), true) << banner.dump();
}

// The commands run twice, each time on a fresh folder, because data saved by the first run would
// change the second. Whole replies are compared, so a wall-clock time or a folder path in any of
// them would break this test. Refusals count as well: a drop may be turned down, but then both
// times in the same way.
TEST(DriverBasics, TheSameSeedAndCommandsOnFreshDataGiveTheSameReplies) {
    const Json commands[] = {
        {{"cmd", "start"}},
        {{"cmd", "drop"}, {"slot", Scenario::kTutorialSlot}, {"x", 3}, {"y", 3}},
        {{"cmd", "advance"}, {"seconds", 2.5}},
        {{"cmd", "drag"}, {"slot", Scenario::kTutorialSlot}, {"x", 2}, {"y", 3}},
        {{"cmd", "release"}},
        {{"cmd", "state"}},
        {{"cmd", "events"}},
        {{"cmd", "sounds"}},
    };
    std::vector<Json> first;
    {
        TestSupport::TempDir data;
        DriverProcess driver(data.Path());
        for (const Json& command : commands)
            first.push_back(driver.Send(command));
    }
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        EXPECT_EQ(driver.Send(commands[i]), first[i]) << commands[i].dump();
    }
}

TEST(DriverBasics, RawPointerEventsAndFramesRunTheirFramesAndRefuseWhatTheyCannotDo) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    const Json start = driver.Send({{"cmd", "start"}});
    ASSERT_EQ(start["cellScreen"].size(), 64u);
    const Json& bottomLeft = start["cellScreen"][0];
    // Cells are listed row by row from the bottom, eight to a row, so the index is 8 * y + x and
    // 56 is x 0, y 7. Board y grows upwards while screen y grows downwards, hence the larger
    // screen y for the bottom cell.
    const Json& topLeft = start["cellScreen"][56];
    EXPECT_EQ(bottomLeft["x"], 0);
    EXPECT_EQ(bottomLeft["y"], 0);
    EXPECT_EQ(topLeft["y"], 7);
    EXPECT_GT(bottomLeft["rect"][1].get<double>(), topLeft["rect"][1].get<double>())
        << "screen y grows downwards";

    const double before = start["time"].get<double>();
    const Json frames = driver.Send({{"cmd", "frames"}, {"count", 30}});
    // 30 frames at 60 a second make 0.5 seconds.
    EXPECT_NEAR(frames["time"].get<double>() - before, 0.5, 1e-9);
    const double afterFrames = frames["time"].get<double>();
    // A pointer event runs a frame by itself, so the clock moves by 1/60 second without an
    // advance.
    driver.Send({{"cmd", "pointer"}, {"action", "move"}, {"x", 5}, {"y", 5}});
    EXPECT_NEAR(driver.Send({{"cmd", "state"}})["time"].get<double>() - afterFrames, 1.0 / 60, 1e-9)
        << "one event, one frame";

    struct Case {
        Json command;
        const char* errorFragment;
    };
    // The release is refused because no figure has been picked up yet; this has to run before the
    // tap below.
    const Case cases[] = {
        {{{"cmd", "frames"}, {"count", -1}}, "must be >= 0"},
        {{{"cmd", "pointer"}, {"action", "wave"}, {"x", 1}, {"y", 1}},
         "\"down\", \"move\" or \"up\""},
        {{{"cmd", "pointer"}, {"action", "down"}, {"y", 1}}, "missing field \"x\""},
        {{{"cmd", "release"}}, "no figure is held"},
    };
    for (const Case& c : cases) {
        const Json reply = driver.Send(c.command);
        EXPECT_EQ(reply.value("ok", true), false) << c.command.dump();
        EXPECT_NE(reply.value("error", std::string()).find(c.errorFragment), std::string::npos)
            << c.command.dump() << " -> " << reply.dump();
    }

    // A tap on the tutorial's figure lifts it and lets it go over the tray: nothing lands.
    const Json figure = driver.Send({{"cmd", "state"}})["tray"][Scenario::kTutorialSlot];
    // The rectangle is left, top, width, height. With 100, 200, 60, 40 the centre pressed would be
    // 130, 220.
    const Json& rect = figure["screen"];
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    EXPECT_EQ(driver.Send({{"cmd", "pointer"}, {"action", "down"}, {"x", x}, {"y", y}})["ok"],
              true);
    // The same point as the press, so the figure is let go outside the board: the drop is not
    // accepted and the list of placed cells is empty.
    const Json up = driver.Send({{"cmd", "pointer"}, {"action", "up"}, {"x", x}, {"y", y}});
    EXPECT_EQ(up["accepted"], false);
    EXPECT_EQ(up["placed"], Json::array());
    // Twelve frames, 0.2 seconds, give the figure time to return. The whole tray entry is then
    // compared, its screen rectangle included.
    driver.Send({{"cmd", "frames"}, {"count", 12}});
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["tray"][Scenario::kTutorialSlot], figure)
        << "back in its slot";
}

}  // namespace

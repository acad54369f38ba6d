/*
 * Starts the game's driver as a process over a temporary data folder and checks what the boot
 * leads to: the scene it opens, how long a service that stays down holds it, what it logs and
 * which events reach a collector. The tests talk to the driver in JSON commands, and "advance"
 * moves game time on between them. What one launch leaves in the data folder shapes the next, so
 * several tests run two drivers in turn over the same folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "GameStart.h"
#include "analytics/server/LoopbackCollector.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

// Tells whether one line of the driver's log contains the fragment; the match is case-sensitive
// and may lie anywhere in the line.
bool LogHas(DriverProcess& driver, const std::string& fragment) {
    // The reply gets a name because the loop walks a part of it: a temporary could be gone before
    // the first line is read.
    const Json log = driver.Send({{"cmd", "log"}});
    for (const Json& line : log["lines"]) {
        if (line.get<std::string>().find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

TEST(BootScenario, AFreshInstallLandsInAClassicGameAndTheNextProcessInTheMainScene) {
    TestSupport::TempDir data;
    {
        // The block ends the first driver before the second opens the same folder, so the two
        // launches never overlap.
        DriverProcess driver(data.Path());
        const Json first = driver.Send({{"cmd", "start"}});
        EXPECT_EQ(first["scene"], "In Game Scene");
        EXPECT_EQ(first["mode"], "Classic");
        EXPECT_FALSE(first["board"].is_null());
        EXPECT_EQ(first["main"], nullptr);
    }
    // The same folder with the same command: what the first launch left there is all that sends
    // this one to the menu.
    DriverProcess again(data.Path());
    const Json second = again.Send({{"cmd", "start"}});
    EXPECT_EQ(second["scene"], "Main Scene");
    EXPECT_EQ(second["mode"], "Classic");
    EXPECT_TRUE(second["board"].is_null());
    EXPECT_EQ(
        second["buttons"],
        Json::parse(R"(["settingButton","classicModePlayButton","adventureModePlayButton"])"));
}

TEST(BootScenario, StartedAtTheBootSceneTheStateNamesItUntilTheBootHasOpenedTheGame) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    EXPECT_EQ(driver.Send({{"cmd", "start"}, {"scene", "Boot Scene"}})["scene"], "Boot Scene");
    // A reply without "ok" reads as false here, so it fails the check instead of passing
    // unnoticed.
    EXPECT_EQ(driver.Send({{"cmd", "advance"}, {"seconds", 0.5}}).value("ok", false), true);
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["scene"], "Boot Scene") << "the ads take a second";
    // With the half second before, 2.5 s of game time have passed, enough for the boot to finish.
    driver.Send({{"cmd", "advance"}, {"seconds", 2}});
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["scene"], "In Game Scene");
}

// Each case keeps one service from coming up, by a driver setting or by an obstacle in the data
// folder, and expects the same outcome: a boot held for the limit, a line in the log and a
// playable game.
TEST(BootScenario, AServiceThatNeverComesUpHoldsTheBootFiveSecondsAndTheGameGoesOnWithoutIt) {
    const struct {
        const char* what;
        Json adSettings;          // applied before the start
        const char* blockedFile;  // made a folder, so it can be neither read nor written
        const char* line;
    } cases[] = {
        {"no ad fills",
         {{"rewardedFill", false}},
         nullptr,
         "Advertising (an interstitial and a rewarded ad) did not come up within 5 s"},
        {"messaging cannot keep its token", Json::object(), "messaging_token",
         "Cloud messaging did not come up within 5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        if (c.blockedFile)
            std::filesystem::create_directory(data / c.blockedFile);
        // The blocking folder has to be in place before the process exists, since the driver works
        // on this data folder from its start.
        DriverProcess driver(data.Path());
        if (!c.adSettings.empty())
            driver.Send({{"cmd", "ads"}, {"set", c.adSettings}});
        const Json start = driver.Send({{"cmd", "start"}});
        EXPECT_EQ(start["scene"], "In Game Scene");
        // The lower bound shows that the boot did wait out the 5 s; the upper one leaves 2 s for
        // the rest of it, so a second full wait would fail.
        EXPECT_GE(start["time"].get<double>(), 5.0);
        EXPECT_LT(start["time"].get<double>(), 7.0);
        EXPECT_TRUE(LogHas(driver, c.line));
        // Playable offline: the tutorial's figure still goes down.
        EXPECT_EQ(driver.Send({{"cmd", "drop"}, {"slot", 1}, {"x", 3}, {"y", 3}})["accepted"],
                  true);
    }
}

TEST(BootScenario, HomeInTheSettingsLeadsToTheMainScene) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    driver.Send({{"cmd", "start"}});
    driver.Send({{"cmd", "press"}, {"button", "settingButton"}});
    // The settings get a second of game time to open before their home button is pressed.
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_EQ(driver.Send({{"cmd", "press"}, {"button", "homeButton"}}).value("ok", false), true);
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    const Json state = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(state["scene"], "Main Scene");
    EXPECT_FALSE(LogHas(driver, "has not been registered"));
    // And back: the classic button opens the game where it stood.
    driver.Send({{"cmd", "press"}, {"button", "classicModePlayButton"}});
    driver.Send({{"cmd", "advance"}, {"seconds", 0.1}});
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["scene"], "In Game Scene");
}

// Follows the count through a running game and then the menu, to show that changing the scene
// neither stops the timer nor restarts it.
TEST(BootScenario, PlaytimeIsLoggedOnceAMinuteFromTheEndOfTheBootInEveryScene) {
    TestSupport::TempDir data;
    DriverProcess driver(data.Path());
    const double bootEnd = driver.Send({{"cmd", "start"}})["time"].get<double>();
    // A slow boot would shift the sums below, so the test stops here if the boot took 3 s or more.
    ASSERT_LT(bootEnd, 3.0);
    // Counts over the whole event list, so the result is a running total: the 2 expected at the
    // end includes the 1 found before.
    const auto playtimes = [&driver] {
        int count = 0;
        const Json events = driver.Send({{"cmd", "events"}});
        for (const Json& event : events["events"]) {
            if (event["name"] == "playtime") {
                EXPECT_EQ(event["sink"], "quillo");
                EXPECT_EQ(event["params"], Json::array());
                ++count;
            }
        }
        return count;
    };
    // The timer starts a step before the splash's last half second.
    driver.Send({{"cmd", "advance"}, {"seconds", 58}});
    EXPECT_EQ(playtimes(), 0) << "at " << bootEnd + 58 << " s";
    // 61 s after the boot, just past the first minute.
    driver.Send({{"cmd", "advance"}, {"seconds", 3}});
    EXPECT_EQ(playtimes(), 1);
    // In the main scene too.
    driver.Send({{"cmd", "press"}, {"button", "settingButton"}});
    driver.Send({{"cmd", "advance"}, {"seconds", 1}});
    driver.Send({{"cmd", "press"}, {"button", "homeButton"}});
    // 58 + 3 + 1 + 60 makes 122 s after the boot: past the second minute and well short of the
    // third.
    driver.Send({{"cmd", "advance"}, {"seconds", 60}});
    EXPECT_EQ(driver.Send({{"cmd", "state"}})["scene"], "Main Scene");
    EXPECT_EQ(playtimes(), 2);
}

// The analytics endpoint and key the driver's process takes from its environment.
class CollectorEnvironment {
public:
    // Must be constructed before the driver, whose process gets its environment when it is
    // started. The destructor removes both variables, so that drivers of later tests do not pick
    // them up.
    explicit CollectorEnvironment(const AnalyticsClientTesting::LoopbackCollector& collector) {
        ::setenv("VIREDODEZA_ANALYTICS_URL", collector.Url().c_str(), 1);
        ::setenv("VIREDODEZA_ANALYTICS_KEY", AnalyticsClientTesting::kApiKey, 1);
    }
    ~CollectorEnvironment() {
        ::unsetenv("VIREDODEZA_ANALYTICS_URL");
        ::unsetenv("VIREDODEZA_ANALYTICS_KEY");
    }
};

// The collected events that the boot itself sends (the game adds its own, the tutorial's).
std::vector<std::string> BootEvents(const AnalyticsClientTesting::LoopbackCollector& collector) {
    // Filtering keeps the order of arrival, which the tests compare along with the names.
    std::vector<std::string> names = collector.EventNames();
    std::erase_if(names, [](const std::string& name) {
        return name != "registered" && name != "session_start";
    });
    return names;
}

// Runs frames until the collector holds `count` events of the boot (or a minute of game time has
// passed): delivery takes real time, which the virtual clock does not wait for.
void AdvanceUntilCollected(DriverProcess& driver,
                           const AnalyticsClientTesting::LoopbackCollector& collector,
                           std::size_t count) {
    // 600 steps of 0.1 s are the minute. Running out of steps is not reported here; the caller's
    // comparison of the events then fails.
    for (int step = 0; step < 600 && BootEvents(collector).size() < count; ++step)
        driver.Send({{"cmd", "advance"}, {"seconds", 0.1}});
}

// The first launch must deliver both events, the second only its session start, which shows that
// the registration is remembered in the data folder.
TEST(BootScenario, TheBootsEventsReachTheCollectorRegisteredOncePerInstallThenEachSessionStart) {
    AnalyticsClientTesting::LoopbackCollector collector;
    CollectorEnvironment environment(collector);
    TestSupport::TempDir data;
    {
        DriverProcess driver(data.Path());
        driver.Send({{"cmd", "start"}});
        AdvanceUntilCollected(driver, collector, 2);
    }
    EXPECT_EQ(BootEvents(collector), (std::vector<std::string>{"registered", "session_start"}));
    for (const Json& body : collector.Bodies()) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : body.items())
            keys.push_back(key);
        // The keys are compared as a list, so their order in the body counts as well as their
        // names.
        EXPECT_EQ(keys, (std::vector<std::string>{"ev_name", "user_id", "p_user_id", "app_version",
                                                  "device_model", "os_version", "vendor_identifier",
                                                  "params"}))
            << body.dump();
    }
    const std::vector<Json> bodies = collector.Bodies();
    // Indexing below needs two bodies, so the test stops here when fewer have arrived.
    ASSERT_GE(bodies.size(), 2u);
    // The first event goes out without a user id, the second with one. Their "params" differ too:
    // an empty array in the first, null in the second.
    EXPECT_EQ(bodies[0]["user_id"], nullptr);
    EXPECT_EQ(bodies[0]["params"], Json::array());
    EXPECT_EQ(bodies[1]["user_id"], "TestUser");
    EXPECT_EQ(bodies[1]["params"], nullptr);

    DriverProcess again(data.Path());
    again.Send({{"cmd", "start"}});
    // One request at a time, in queue order: a second "registered" would arrive before the
    // second "session_start".
    AdvanceUntilCollected(again, collector, 3);
    EXPECT_EQ(BootEvents(collector),
              (std::vector<std::string>{"registered", "session_start", "session_start"}));
}

TEST(BootScenario, EventsOfABootWhileTheCollectorIsDownAreSentByTheNextProcess) {
    AnalyticsClientTesting::LoopbackCollector collector;
    CollectorEnvironment environment(collector);
    // The environment took the address before this stop and is not set again, so the collector has
    // to come back at the same address.
    collector.Stop();
    TestSupport::TempDir data;
    {
        DriverProcess driver(data.Path());
        const Json start = driver.Send({{"cmd", "start"}});
        EXPECT_EQ(start["scene"], "In Game Scene") << "the boot is not held up by the outage";
        driver.Send({{"cmd", "advance"}, {"seconds", 3}});
    }
    // The undelivered events outlive the process in the data folder, the one thing both launches
    // share.
    EXPECT_TRUE(std::filesystem::exists(data / "AppEventRestore.json"));
    collector.Start();
    DriverProcess again(data.Path());
    again.Send({{"cmd", "start"}});
    // Two events held over from the first launch and the session start of this one.
    AdvanceUntilCollected(again, collector, 3);
    EXPECT_EQ(BootEvents(collector),
              (std::vector<std::string>{"registered", "session_start", "session_start"}));
}

}  // namespace

// The ways out of the program: the main scene's quit question, Ctrl+Q anywhere, and a polite kill
// (what closing the window or logging out sends). Each saves the game under way first.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DriverProcess.h"
#include "GameStart.h"
#include "MidGame.h"
#include "platform/Json.h"
#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::DriverProcess;

Json Send(DriverProcess& driver, const Json& command) {
    Json reply = driver.Send(command);
    EXPECT_EQ(reply.value("ok", false), true) << command.dump() << " -> " << reply.dump();
    return reply;
}

void Advance(DriverProcess& driver, double seconds) {
    Send(driver, {{"cmd", "advance"}, {"seconds", seconds}});
}

// Presses `button` once it can be pressed, within a couple of seconds.
void PressWhenReady(DriverProcess& driver, const std::string& button) {
    for (int frame = 0; frame < 120; ++frame) {
        const Json buttons = Send(driver, {{"cmd", "state"}})["buttons"];
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end()) {
            Send(driver, {{"cmd", "press"}, {"button", button}});
            return;
        }
        Advance(driver, 1.0 / 60);
    }
    ADD_FAILURE() << "no button " << button;
}

void GoHome(DriverProcess& driver) {
    PressWhenReady(driver, "settingButton");
    PressWhenReady(driver, "homeButton");
    Advance(driver, 0.5);
    ASSERT_EQ(Send(driver, {{"cmd", "state"}})["scene"], "Main Scene");
}

TEST(QuitScenario, EveryWayOutEndsTheProgramWithTheGameSavedAsItStood) {
    struct Case {
        const char* what;
        bool fromMainScene;
        void (*quit)(DriverProcess& driver);
    };
    const Case cases[] = {
        {"Ctrl+Q in the game", false,
         [](DriverProcess& driver) {
             Send(driver, {{"cmd", "key"}, {"key", "Ctrl+Q"}});
         }},
        {"Ctrl+Q on the main scene", true,
         [](DriverProcess& driver) {
             Send(driver, {{"cmd", "key"}, {"key", "Ctrl+Q"}});
         }},
        {"Escape on the main scene, then QUIT", true,
         [](DriverProcess& driver) {
             Send(driver, {{"cmd", "key"}, {"key", "Escape"}});
             PressWhenReady(driver, "confirmButton");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        Scenario::StoreMidGame(data.Path());
        DriverProcess driver(data.Path());
        Scenario::StartClassicGame(driver);
        ASSERT_EQ(Send(driver, {{"cmd", "drop"}, {"slot", 0}, {"x", 7}, {"y", 7}})["accepted"],
                  true);
        // Played on without a move: only the play time changes, and only a save on the way out
        // keeps it.
        Advance(driver, 5);
        if (c.fromMainScene)
            GoHome(driver);
        c.quit(driver);
        EXPECT_EQ(driver.Finish(), 0) << "the driver ends with the game";

        const Json stored = Scenario::StoredClassicGame(data.Path());
        ASSERT_TRUE(stored.is_object());
        EXPECT_GE(stored["playTime"].get<int>(), Scenario::kMidGamePlayTime + 5);
        EXPECT_NE(stored["field"][7 * 8 + 7], 0) << "the move is kept";
        EXPECT_EQ(stored["isGameOver"], false);
    }
}

TEST(QuitScenario, TheQuitQuestionCanBeTakenBackWithCancelOrASecondEscape) {
    const struct {
        const char* what;
        bool escapeAgain;
    } cases[] = {{"cancel", false}, {"Escape again", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        Scenario::StoreMidGame(data.Path());
        DriverProcess driver(data.Path());
        ASSERT_EQ(Send(driver, {{"cmd", "start"}})["scene"], "Main Scene");
        Send(driver, {{"cmd", "key"}, {"key", "Escape"}});
        Advance(driver, 1);
        const Json asking = Send(driver, {{"cmd", "state"}});
        EXPECT_EQ(asking["popups"], Json::parse(R"([{"type":997,"name":"Popup_Question"}])"));
        if (c.escapeAgain)
            Send(driver, {{"cmd", "key"}, {"key", "Escape"}});
        else
            PressWhenReady(driver, "cancelButton");
        Advance(driver, 1);
        const Json after = Send(driver, {{"cmd", "state"}});
        EXPECT_EQ(after["scene"], "Main Scene") << "still running";
        EXPECT_EQ(after["popups"], Json::array());
        EXPECT_NE(
            std::find(after["buttons"].begin(), after["buttons"].end(), "classicModePlayButton"),
            after["buttons"].end());
        EXPECT_EQ(driver.Finish(), 0);
    }
}

// A polite kill (SIGTERM: the window closed by the session, a logout, a service manager) ends a
// run at the next frame, the way closing the window does, with the game saved first.
TEST(QuitScenario, APoliteKillEndsARunAtOnceWithTheGameSaved) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
    } cases[] = {
        // SDL's own off-screen video driver: a real window of the game, with no display needed.
        // Its EGL driver leaks: the leak check stays with the headless run.
        {"in a window",
         {},
         {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}},
        {"headless", {"--headless", "--seconds", "86400"}, {}},
    };
    // The play time is the one thing that changes without a move. A small picture keeps the
    // frames quick, so that even a slow build on a busy machine plays some seconds of it (a slow
    // frame counts for at most a tenth of a second) before the kill.
    const std::vector<std::string> smallPicture{"--width", "270", "--height", "480"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir dir;
        const auto data = dir / "data";
        Scenario::StoreMidGame(data);
        std::vector<std::string> command{
            VIREDODEZA_BINARY, "play",        "--assets", VIREDODEZA_ASSETS_DIR,
            "--data-dir",      data.string(), "--classic"};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        command.insert(command.end(), smallPicture.begin(), smallPicture.end());
        const auto log = dir / "play.log";
        const pid_t pid = TestSupport::SpawnWithoutDisplay(command, log, c.environment);
        ASSERT_GT(pid, 0);
        const auto text = [&log] { return Engine::ReadFileText(log).value_or(""); };
        // The game is up once advertising has started; then its play time runs for a while.
        for (int poll = 0;
             poll < 200 && text().find("Try Initialize Banner Ad") == std::string::npos; ++poll)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_NE(text().find("Try Initialize Banner Ad"), std::string::npos) << text();
        std::this_thread::sleep_for(std::chrono::seconds(6));
        kill(pid, SIGTERM);
        EXPECT_EQ(TestSupport::ExitCodeOf(pid), 0) << text();

        const Json stored = Scenario::StoredClassicGame(data);
        ASSERT_TRUE(stored.is_object());
        EXPECT_GT(stored["playTime"].get<int>(), Scenario::kMidGamePlayTime)
            << "saved on the way out";
        EXPECT_EQ(stored["isGameOver"], false);
    }
}

}  // namespace

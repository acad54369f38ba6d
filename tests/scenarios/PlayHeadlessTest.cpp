#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/PngDecoder.h"
#include "support/ScreenshotCheck.h"
#include "support/TempDir.h"

namespace {

using TestSupport::ExitCodeOf;

// Starts `viredodeza play` with the arguments and no display to talk to, its output going to
// `log`, with `environment` (NAME=VALUE) added; returns its process id.
pid_t SpawnPlay(std::vector<std::string> arguments, const std::filesystem::path& log,
                const std::vector<std::string>& environment = {}) {
    // This tree's assets, wherever the build folder is.
    arguments.insert(arguments.begin(),
                     {VIREDODEZA_BINARY, "play", "--assets", VIREDODEZA_ASSETS_DIR});
    return TestSupport::SpawnWithoutDisplay(std::move(arguments), log, environment);
}

int RunPlay(std::vector<std::string> arguments, const std::filesystem::path& log) {
    return ExitCodeOf(SpawnPlay(std::move(arguments), log));
}

std::string Text(const std::filesystem::path& file) {
    return Engine::ReadFileText(file).value_or("");
}

TEST(PlayHeadless, RunsTheGameWithoutADisplayAndWritesWhatTheScreenShows) {
    struct Case {
        std::vector<std::string> size;
        int width, height;
    };
    const Case cases[] = {{{}, 540, 960}, {{"--width", "300", "--height", "500"}, 300, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TestSupport::TempDir dir;
        std::vector<std::string> arguments = {"--headless",
                                              "--seconds",
                                              "1",
                                              "--screenshot",
                                              (dir / "shot.png").string(),
                                              "--data-dir",
                                              (dir / "data").string()};
        arguments.insert(arguments.end(), c.size.begin(), c.size.end());
        ASSERT_EQ(RunPlay(arguments, dir / "play.log"), 0) << Text(dir / "play.log");

        const std::optional<std::string> png = Engine::ReadFileText(dir / "shot.png");
        ASSERT_TRUE(png) << "no screenshot";
        const Engine::Art::Bitmap shot = TestSupport::DecodePng(*png);
        EXPECT_EQ(shot.width, c.width);
        EXPECT_EQ(shot.height, c.height);
        EXPECT_TRUE(TestSupport::ShowsADrawnScreen(shot));
    }
}

TEST(PlayHeadless, OptionsForTheOtherKindOfRunAreRefusedBeforeAnythingStarts) {
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    const Case cases[] = {
        {{"--headless"}, "--headless needs --seconds"},
        {{"--seconds", "1"}, "add --headless"},
        {{"--screenshot", "x.png"}, "add --headless"},
        {{"--headless", "--seconds", "1", "--fullscreen"}, "--fullscreen needs a window"},
        {{"--headless", "--seconds", "-2"}, "--seconds: must be a number from 0 to 86400"},
        {{"--headless", "--seconds", "nan"}, "--seconds: must be a number from 0 to 86400"},
        {{"--headless", "--seconds", "40000000"}, "--seconds: must be a number from 0 to 86400"},
        {{"--headless", "--seconds", "inf"}, "--seconds: must be a number from 0 to 86400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        TestSupport::TempDir dir;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--data-dir", (dir / "data").string()});
        EXPECT_EQ(RunPlay(arguments, dir / "play.log"), 2);
        EXPECT_NE(Text(dir / "play.log").find(c.says), std::string::npos) << Text(dir / "play.log");
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing was written";
    }
}

// A picture of 100000 x 100000 points would be 37 GiB: a clear error, not an abort.
TEST(PlayHeadless, APictureLargerThanTheLimitIsAClearError) {
    for (const char* side : {"100000", "2147483647"}) {
        TestSupport::TempDir dir;
        EXPECT_EQ(RunPlay({"--headless", "--seconds", "0.1", "--width", side, "--height", side,
                           "--data-dir", (dir / "data").string()},
                          dir / "play.log"),
                  1);
        EXPECT_NE(Text(dir / "play.log").find("at most 8192 x 8192 points"), std::string::npos)
            << Text(dir / "play.log");
    }
}

TEST(PlayHeadless, AScreenshotThatCannotBeWrittenFailsTheRunWithTheReason) {
    TestSupport::TempDir dir;
    const std::string path = (dir / "no such folder" / "shot.png").string();
    EXPECT_EQ(RunPlay({"--headless", "--seconds", "0.1", "--screenshot", path, "--data-dir",
                       (dir / "data").string()},
                      dir / "play.log"),
              1);
    EXPECT_NE(Text(dir / "play.log").find("cannot write " + path), std::string::npos)
        << Text(dir / "play.log");
}

TEST(PlayWindow, ClosingTheWindowEndsTheGameCleanly) {
    TestSupport::TempDir dir;
    const auto log = dir / "play.log";
    // SDL's own off-screen video driver: a real window of the game, with no display needed. It
    // loads the system's EGL driver, which leaks and is unloaded before a sanitizer build could
    // name it: the leak check stays with the headless runs of the same program.
    const pid_t pid = SpawnPlay(
        {"--data-dir", (dir / "data").string()}, log,
        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(pid, 0);
    // The scene is up once advertising has started; wait for it, then close as a window manager
    // does.
    for (int poll = 0;
         poll < 200 && Text(log).find("Try Initialize Banner Ad") == std::string::npos; ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(Text(log).find("Try Initialize Banner Ad"), std::string::npos) << Text(log);
    kill(pid, SIGTERM);
    EXPECT_EQ(ExitCodeOf(pid), 0) << Text(log);
}

}  // namespace

// A long run of bot games stopped from outside (Ctrl-C, or a polite kill) stops between games and
// ends its own way: it tells how far it got, exits as interrupted and leaves no scratch folder.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// The scratch folders of process `pid`, wherever the program makes them.
std::vector<std::filesystem::path> ScratchFoldersOf(pid_t pid) {
    const std::string prefix = "viredodeza-simulate-" + std::to_string(pid) + "-";
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const std::filesystem::path& base :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path(error)}) {
        std::error_code listing;
        for (const auto& entry : std::filesystem::directory_iterator(base, listing)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        }
    }
    return found;
}

TEST(BotRunInterrupt, ARunStoppedFromOutsideEndsItsOwnWayAndLeavesNoScratchFolder) {
    const struct {
        std::vector<std::string> arguments;
        int signal;
        const char* says;
    } cases[] = {
        {{"simulate", "--games", "1000000", "--no-save"}, SIGINT, "interrupted after"},
        {{"simulate", "--games", "1000000"}, SIGTERM, "interrupted after"},
        {{"levels", "report", VIREDODEZA_ASSETS_DIR, "--games", "100000"}, SIGINT, "interrupted"},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.arguments.front() + " stopped by signal " + std::to_string(run.signal));
        TestSupport::TempDir dir;
        std::vector<std::string> command{VIREDODEZA_BINARY};
        command.insert(command.end(), run.arguments.begin(), run.arguments.end());
        command.insert(command.end(), {"--assets", VIREDODEZA_ASSETS_DIR});
        const auto log = dir / "run.log";
        const pid_t pid = TestSupport::SpawnWithoutDisplay(command, log);
        ASSERT_GT(pid, 0);
        // The folder is made once the run is ready to be stopped.
        for (int poll = 0; poll < 400 && ScratchFoldersOf(pid).empty(); ++poll)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ASSERT_FALSE(ScratchFoldersOf(pid).empty()) << Engine::ReadFileText(log).value_or("");
        kill(pid, run.signal);
        EXPECT_EQ(TestSupport::ExitCodeOf(pid), 130) << Engine::ReadFileText(log).value_or("");
        EXPECT_NE(Engine::ReadFileText(log).value_or("").find(run.says), std::string::npos)
            << Engine::ReadFileText(log).value_or("");
        EXPECT_TRUE(ScratchFoldersOf(pid).empty()) << "the scratch folder went with the run";
    }
}

}  // namespace

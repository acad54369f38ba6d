// `levels report` plays its levels in several processes at once: the report it prints must be the
// very one a single process prints, in its text and its JSON, with levels cleared only on later
// tries among them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// The program's standard output and errors, or "exit N" before them when it failed.
std::string Report(std::vector<std::string> arguments, const TestSupport::TempDir& dir) {
    arguments.insert(arguments.begin(),
                     {VIREDODEZA_BINARY, "levels", "report", VIREDODEZA_ASSETS_DIR, "--pack",
                      "Heart", "--pack", "Mushroom", "--games", "2", "--tries-to-clear", "6"});
    const std::filesystem::path log = dir / "report.log";
    std::filesystem::remove(log);
    const pid_t pid = TestSupport::SpawnWithoutDisplay(std::move(arguments), log);
    const int exitCode = TestSupport::ExitCodeOf(pid);
    const std::string output = Engine::ReadFileText(log).value_or("");
    return exitCode == 0 ? output : "exit " + std::to_string(exitCode) + "\n" + output;
}

TEST(LevelsReportWorkers, ReportsPlayedInSeveralProcessesAreThoseOfOne) {
    TestSupport::TempDir dir;
    for (const std::vector<std::string>& form :
         {std::vector<std::string>{}, {"--json"}, {"--policy", "random"}}) {
        std::vector<std::string> alone = form, apart = form;
        alone.insert(alone.end(), {"--jobs", "1"});
        apart.insert(apart.end(), {"--jobs", "3"});
        const std::string single = Report(alone, dir);
        ASSERT_EQ(single.rfind("exit", 0), std::string::npos) << single;
        EXPECT_EQ(Report(apart, dir), single);
    }
}

}  // namespace

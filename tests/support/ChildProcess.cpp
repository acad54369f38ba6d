#include "support/ChildProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace TestSupport {

void ExecOrExit(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

pid_t SpawnWithoutDisplay(std::vector<std::string> command, const std::filesystem::path& output,
                          const std::vector<std::string>& environment) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const std::string& setting : environment)
        putenv(const_cast<char*>(setting.c_str()));
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    ExecOrExit(std::move(command));
}

}  // namespace TestSupport

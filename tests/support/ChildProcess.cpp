/*
 * Starts other programs from a test and waits for them. Everything that allocates, from the
 * environment to the output path, is done before the fork; the child then only redirects its
 * output and calls Exec.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

extern char** environ;

namespace TestSupport {
namespace {

// A setting without "=" is its own name, since substr then takes the whole text.
std::string NameOf(const std::string& setting) {
    return setting.substr(0, setting.find('='));
}

}  // namespace

PreparedExec::PreparedExec(std::vector<std::string> command, const std::vector<std::string>& added,
                           const std::vector<std::string>& removed)
    : command_(std::move(command)) {
    // Added names are dropped from the inherited environment too, so no name appears twice.
    std::vector<std::string> dropped = removed;
    for (const std::string& setting : added)
        dropped.push_back(NameOf(setting));
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string setting = *entry;
        if (std::find(dropped.begin(), dropped.end(), NameOf(setting)) == dropped.end())
            environment_.push_back(setting);
    }
    environment_.insert(environment_.end(), added.begin(), added.end());
    // Pointers are taken only once both lists of strings are complete, because a growing vector
    // would move the strings.
    for (std::string& argument : command_)
        argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    for (std::string& setting : environment_)
        envp_.push_back(setting.data());
    envp_.push_back(nullptr);
}

void PreparedExec::Exec() const {
    execve(argv_[0], argv_.data(), envp_.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

pid_t SpawnWithoutDisplay(std::vector<std::string> command, const std::filesystem::path& output,
                          const std::vector<std::string>& environment) {
    const PreparedExec program(std::move(command), environment, {"DISPLAY", "WAYLAND_DISPLAY"});
    const std::string outputPath = output.string();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    program.Exec();
}

int ExitCodeOf(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal has no exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace TestSupport

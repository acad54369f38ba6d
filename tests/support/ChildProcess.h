#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// A program to become, with its arguments and whole environment laid out before the fork: a
// child forked from a program with threads may take no lock (an allocation takes one), so it
// must only call Exec.
class PreparedExec {
public:
    // `command` with the program's path first; the environment is this process's, without
    // `removed` names and with `added` (NAME=VALUE) put in their place.
    PreparedExec(std::vector<std::string> command, const std::vector<std::string>& added = {},
                 const std::vector<std::string>& removed = {});
    // Becomes the program; exits with 127 when it cannot. Allocates nothing.
    [[noreturn]] void Exec() const;

private:
    std::vector<std::string> command_;
    std::vector<std::string> environment_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};

// Starts `command` in a child process that has no display to talk to, its output and errors
// going to `output`, with `environment` (NAME=VALUE) added. Its process id, or -1.
pid_t SpawnWithoutDisplay(std::vector<std::string> command, const std::filesystem::path& output,
                          const std::vector<std::string>& environment = {});

// Waits for the child: its exit code, or -1 when it did not exit by itself (a crash, say).
int ExitCodeOf(pid_t pid);

}  // namespace TestSupport

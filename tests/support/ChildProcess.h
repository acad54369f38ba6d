#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// In a freshly forked child: becomes `command` (the program's path first); exits with 127 when
// it cannot.
[[noreturn]] void ExecOrExit(std::vector<std::string> command);

// Starts `command` in a child process that has no display to talk to, its output and errors
// going to `output`, with `environment` (NAME=VALUE) added. Its process id, or -1.
pid_t SpawnWithoutDisplay(std::vector<std::string> command, const std::filesystem::path& output,
                          const std::vector<std::string>& environment = {});

}  // namespace TestSupport

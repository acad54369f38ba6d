#pragma once
#include <sys/types.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace Scenario {

// A `viredodeza drive` child process on a data folder: send a command, read its one-line reply.
// `environment` (NAME=VALUE) is added to the child's.
class DriverProcess {
public:
    explicit DriverProcess(const std::filesystem::path& dataDir,
                           std::vector<std::string> extraArguments = {},
                           const std::vector<std::string>& environment = {});
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Sends one line and returns the reply; a reply that is not JSON fails the calling test.
    Engine::Json Send(const Engine::Json& command);
    Engine::Json SendLine(const std::string& line);
    // Closes the driver's input and waits for it; returns the exit code.
    int Finish();
    // Kills the driver at once, as the system does a program it must stop, and waits for it.
    void Kill();

private:
    pid_t pid_ = -1;
    std::FILE* toDriver_ = nullptr;
    std::FILE* fromDriver_ = nullptr;
};

}  // namespace Scenario

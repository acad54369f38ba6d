#include "DriverProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "support/ChildProcess.h"

namespace Scenario {

DriverProcess::DriverProcess(const std::filesystem::path& dataDir,
                             std::vector<std::string> extraArguments,
                             const std::vector<std::string>& environment) {
    int input[2], output[2];
    // Close-on-exec: a second driver or a server the test starts later must not inherit this
    // driver's input, or closing it here would never end the driver's input.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> arguments = {VIREDODEZA_BINARY, "drive",  "--data-dir",
                                          dataDir.string(),  "--seed", "7"};
    // This tree's assets, unless the test brings assets of its own.
    if (std::find(extraArguments.begin(), extraArguments.end(), "--assets") == extraArguments.end())
        arguments.insert(arguments.end(), {"--assets", VIREDODEZA_ASSETS_DIR});
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    const TestSupport::PreparedExec program(std::move(arguments), environment);
    // The game's log would drown the test output; it stays next to the data for a look.
    const std::string logPath = (dataDir / "driver.log").string();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0)
            dup2(log, STDERR_FILENO);
        close(input[1]);
        close(output[0]);
        program.Exec();
    }
    close(input[0]);
    close(output[1]);
    toDriver_ = fdopen(input[1], "w");
    fromDriver_ = fdopen(output[0], "r");
}

DriverProcess::~DriverProcess() {
    if (pid_ > 0)
        Finish();
}

Engine::Json DriverProcess::Send(const Engine::Json& command) {
    return SendLine(Engine::ToJsonText(command));
}

Engine::Json DriverProcess::SendLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), toDriver_);
    // The stream is buffered: without the flush the command could stay here while the loop below
    // waits for its reply.
    std::fflush(toDriver_);
    std::string reply;
    for (int c = std::fgetc(fromDriver_); c != EOF && c != '\n'; c = std::fgetc(fromDriver_)) {
        reply.push_back(static_cast<char>(c));
    }
    std::string error;
    auto parsed = Engine::ParseJson(reply, &error);
    EXPECT_TRUE(parsed) << "reply to " << line << " is not JSON: '" << reply << "' (" << error
                        << ")";
    // After a failed parse the caller still gets an object with "ok" false, so its lookups have
    // something to work on.
    return parsed ? *parsed : Engine::Json{{"ok", false}, {"error", "no reply"}};
}

void DriverProcess::Kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    Finish();
}

int DriverProcess::Finish() {
    if (pid_ <= 0)
        return -1;
    // Closing the input comes before the wait, because a child still reading commands would
    // otherwise keep waitpid blocked.
    std::fclose(toDriver_);
    int status = 0;
    waitpid(pid_, &status, 0);
    std::fclose(fromDriver_);
    // Makes a second Finish return -1 and leaves the destructor nothing to do.
    pid_ = -1;
    // A child ended by a signal has no exit code and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Scenario

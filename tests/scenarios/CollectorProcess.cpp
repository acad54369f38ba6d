/*
 * Runs the collector as a child process that can be stopped and started again with the same port,
 * store and log. Start spawns it and polls until it answers, while Kill and Terminate wait for its
 * end and set pid_ back to -1, meaning no child. Stop a running child before the next Start, which
 * overwrites pid_.
 */
#include "CollectorProcess.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/ChildProcess.h"

namespace Scenario {

CollectorProcess::CollectorProcess(std::string store, int port, std::filesystem::path log,
                                   std::vector<std::string> extraArguments)
    : store_(std::move(store)),
      port_(port),
      log_(std::move(log)),
      extraArguments_(std::move(extraArguments)) {}

CollectorProcess::~CollectorProcess() {
    Kill();
}

bool CollectorProcess::Start() {
    std::vector<std::string> command = {VIREDODEZA_COLLECTOR_BINARY,
                                        store_.rfind("postgres", 0) == 0 ? "--store" : "--db",
                                        store_,
                                        "--port",
                                        std::to_string(port_),
                                        "--key",
                                        kKey};
    command.insert(command.end(), extraArguments_.begin(), extraArguments_.end());
    pid_ = TestSupport::SpawnWithoutDisplay(command, log_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(1);
        if (const auto reply = client.Get("/health"); reply && reply->status == 200)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // pid_ stays set here, so Kill or the destructor still ends a child that never answered.
    return false;
}

void CollectorProcess::Kill() {
    // Makes a second Kill harmless, and keeps -1 from kill(), where it would address every process
    // the user may signal.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    TestSupport::ExitCodeOf(pid_);
    pid_ = -1;
}

int CollectorProcess::Terminate() {
    ::kill(pid_, SIGTERM);
    const int code = TestSupport::ExitCodeOf(pid_);
    pid_ = -1;
    return code;
}

int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // Binding to port 0 lets the kernel choose, and getsockname tells which; if either fails the
    // result is 0.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

}  // namespace Scenario

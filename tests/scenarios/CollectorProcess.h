#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Scenario {

// The `analytics-collector` program as a child process on a fixed loopback port (so it comes
// back where a load balancer expects it), storing into `store` (a file or a PostgreSQL URI).
class CollectorProcess {
public:
    static constexpr const char* kKey = "fleet-key";

    CollectorProcess(std::string store, int port, std::filesystem::path log,
                     std::vector<std::string> extraArguments = {});
    ~CollectorProcess();
    CollectorProcess(const CollectorProcess&) = delete;
    CollectorProcess& operator=(const CollectorProcess&) = delete;

    // Starts it and waits until GET /health answers 200; false when it did not within 20 s.
    bool Start();
    // SIGKILL, as a crash or the OOM killer would.
    void Kill();
    // SIGTERM, as a service manager stops it; its exit code.
    int Terminate();
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }

private:
    std::string store_;
    int port_;
    std::filesystem::path log_;
    std::vector<std::string> extraArguments_;
    pid_t pid_ = -1;
};

// A port no one listens on now, for a collector to take.
int FreeLoopbackPort();

}  // namespace Scenario

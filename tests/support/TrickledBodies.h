#pragma once
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// Connections to a loopback server that each send a PUT's headers (`headers`: the request line
// and header lines, without Content-Length) announcing a large body, then that body one byte
// every `interval`: each holds a worker of the server for as long as the server lets it.
class TrickledBodies {
public:
    TrickledBodies(int port, int count, const std::string& headers,
                   std::chrono::milliseconds interval);
    ~TrickledBodies();
    TrickledBodies(const TrickledBodies&) = delete;
    TrickledBodies& operator=(const TrickledBodies&) = delete;

    // Waits until the server has closed every connection, or `most` has passed; whether it did.
    bool WaitUntilAllClosed(std::chrono::seconds most);
    // What the server sent on each connection.
    std::vector<std::string> Answers() const;

private:
    void Trickle();
    std::vector<int> sockets_;
    std::vector<std::string> answers_;
    std::vector<bool> closed_;
    std::chrono::milliseconds interval_;
    mutable std::mutex mutex_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace TestSupport

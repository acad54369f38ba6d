#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "CollectorStore.h"
#include "ServingThread.h"

namespace httplib {
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace AnalyticsCollector {

struct CollectorOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::string apiKey;
    // Holds every reply back this long: a slow server, to watch the game's queue at work.
    std::chrono::milliseconds replyDelay{0};
};

// Accepts the game's event PUTs (any path): 401 when "x-api-key" is not the configured key and
// 400 when the body is not JSON, both before the body is read; 413 when the body is larger than
// kMaxBodyBytes; 400 (with a JSON error) when it is not one event as the game sends it, invalid
// UTF-8 included; otherwise stores it with its arrival time and answers 200. Serves on
// kWorkerThreads threads between Start() and Stop(), one request per connection; a connection
// idle for kReadTimeoutSeconds is closed.
class CollectorServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    static constexpr int kWorkerThreads = 64;
    static constexpr int kReadTimeoutSeconds = 2;

    CollectorServer(CollectorStore& store, CollectorOptions options);
    ~CollectorServer();
    CollectorServer(const CollectorServer&) = delete;
    CollectorServer& operator=(const CollectorServer&) = delete;

    // Binds and starts serving; returns the bound port, or 0 when the port could not be bound.
    int Start();
    void Stop();
    int Port() const { return serving_.Port(); }

    int AcceptedCount() const { return accepted_; }
    int RejectedCount() const { return rejected_; }
    // The most requests that were being handled at the same moment, and those being handled now.
    int MostConcurrentRequests() const { return mostConcurrent_; }
    int RequestsInFlight() const { return concurrent_; }

private:
    struct Impl;
    void Handle(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& content);
    CollectorStore& store_;
    CollectorOptions options_;
    std::unique_ptr<Impl> impl_;
    LoopbackHttp::ServingThread serving_;
    std::atomic<int> accepted_{0};
    std::atomic<int> rejected_{0};
    std::atomic<int> concurrent_{0};
    std::atomic<int> mostConcurrent_{0};
};

// Now, as the collector writes arrival times: UTC, ISO 8601 with milliseconds.
std::string NowAsIsoText();

}  // namespace AnalyticsCollector

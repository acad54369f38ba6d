#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "EventStore.h"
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
    // The whole body must have arrived this long after the headers.
    std::chrono::milliseconds bodyDeadline{std::chrono::seconds(10)};
};

// Accepts the game's event PUTs (any path): 401 when "x-api-key" is not the configured key, 400
// when the body is not JSON or "x-event-id" is not an id, all before the body is read; 413 when
// the body is larger than kMaxBodyBytes; 408 when it has not all arrived within the body
// deadline; 400 (with a JSON error) when it is not one event as the game sends it, invalid UTF-8
// included; otherwise stores it with its arrival time, event id and key id and answers 200, also
// to a repeat of an id already stored (which is not stored again). GET /health answers 200 when
// the store answers, 503 when not. Serves on kWorkerThreads threads between Start() and Stop(),
// one request per connection; a connection idle for kReadTimeoutSeconds is closed, and Stop()
// lets the requests under way finish.
class CollectorServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    static constexpr int kWorkerThreads = 64;
    static constexpr int kReadTimeoutSeconds = 2;
    static constexpr std::size_t kMaxEventIdBytes = 200;

    CollectorServer(EventStore& store, CollectorOptions options);
    ~CollectorServer();
    CollectorServer(const CollectorServer&) = delete;
    CollectorServer& operator=(const CollectorServer&) = delete;

    // Binds and starts serving; returns the bound port, or 0 when the port could not be bound.
    int Start();
    void Stop();
    int Port() const { return serving_.Port(); }

    int AcceptedCount() const { return accepted_; }
    int RepeatCount() const { return repeats_; }
    int RejectedCount() const { return rejected_; }
    // The most requests that were being handled at the same moment, and those being handled now.
    int MostConcurrentRequests() const { return mostConcurrent_; }
    int RequestsInFlight() const { return concurrent_; }

private:
    struct Impl;
    void Handle(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& content);
    EventStore& store_;
    CollectorOptions options_;
    std::string keyId_;
    std::unique_ptr<Impl> impl_;
    LoopbackHttp::ServingThread serving_;
    std::atomic<int> accepted_{0};
    std::atomic<int> repeats_{0};
    std::atomic<int> rejected_{0};
    std::atomic<int> concurrent_{0};
    std::atomic<int> mostConcurrent_{0};
};

// Now, as the collector writes arrival times: UTC, ISO 8601 with milliseconds.
std::string NowAsIsoText();

}  // namespace AnalyticsCollector

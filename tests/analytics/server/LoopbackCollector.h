/*
 * Runs a collector server inside the test process and lets a test read back what reached its
 * database. The constructor already starts listening, so Url() holds a real port as soon as the
 * object exists. Bodies() parses the stored events and EventNames() reads the names out of those
 * bodies, so both follow the order in which the store returns its events.
 */
#pragma once
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CollectorServer.h"
#include "SqliteEventStore.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace AnalyticsClientTesting {

inline constexpr const char* kApiKey = "k3y-only-the-collector-knows";

// The reference collector on a loopback port, with its database in its own folder. Stop() and
// Start() again on the same port stand for an outage of the server.
class LoopbackCollector {
public:
    explicit LoopbackCollector(std::string key = kApiKey, std::chrono::milliseconds replyDelay = {})
        : store_(folder_ / "collector.sqlite"), key_(std::move(key)), replyDelay_(replyDelay) {
        Start();
    }

    void Start() {
        // The first call passes port 0 and keeps the port the server reports. A later call passes
        // that port again, so a Url() handed out before Stop() still holds.
        server_ = std::make_unique<AnalyticsCollector::CollectorServer>(
            store_, AnalyticsCollector::CollectorOptions{"127.0.0.1", port_, key_, replyDelay_});
        port_ = server_->Start();
        if (port_ == 0)
            throw std::runtime_error("the collector cannot listen");
    }
    void Stop() { server_->Stop(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    const AnalyticsCollector::CollectorServer& Server() const { return *server_; }
    std::vector<AnalyticsCollector::StoredEvent> Stored() const { return store_.All(); }
    std::vector<Engine::Json> Bodies() const {
        std::vector<Engine::Json> bodies;
        for (const auto& event : store_.All())
            bodies.push_back(*Engine::ParseJson(event.body));
        return bodies;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& body : Bodies())
            names.push_back(body["ev_name"].get<std::string>());
        return names;
    }

private:
    // Members are built in this order and destroyed in reverse: store_ needs the path of folder_,
    // and server_ goes before the store.
    TestSupport::TempDir folder_;
    AnalyticsCollector::SqliteEventStore store_;
    std::string key_;
    std::chrono::milliseconds replyDelay_;
    int port_ = 0;
    std::unique_ptr<AnalyticsCollector::CollectorServer> server_;
};

}  // namespace AnalyticsClientTesting

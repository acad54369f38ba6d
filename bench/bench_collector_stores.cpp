// Events stored per second by the reference collector: one SQLite collector, and 1, 2 and 4
// collectors over one PostgreSQL database, all fed by 50 clients on loopback that each send one
// event per PUT, with an event id, and wait for the answer before the next (as the game does).
// The collectors run in this process, each with its own HTTP server and store; the PostgreSQL
// server is a scratch one with its default, durable settings (each commit flushed).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CollectorServer.h"
#include "PostgresEventStore.h"
#include "SqliteEventStore.h"
#include "support/ScratchPostgres.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kKey = "bench-key";
constexpr int kClients = 50;
constexpr int kEventsPerIteration = 5000;
constexpr const char* kBody =
    R"({"ev_name":"RESULT","user_id":"bench","p_user_id":"bench-device","app_version":"1.0",)"
    R"("device_model":"Linux","os_version":"bench","vendor_identifier":null,)"
    R"("params":[{"key":"score","string_value":null,"numeric_value":1250}]})";

TestSupport::ScratchPostgres& Postgres() {
    static TestSupport::ScratchPostgres server;
    return server;
}

struct Collector {
    std::unique_ptr<AnalyticsCollector::EventStore> store;
    std::unique_ptr<AnalyticsCollector::CollectorServer> server;
};

// Sends `count` events over the collectors from kClients threads; how many were refused.
int Send(const std::vector<int>& ports, int count, std::atomic<long>& nextId) {
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client] {
            httplib::Client http("127.0.0.1", ports[client % ports.size()]);
            while (next++ < count) {
                const httplib::Headers headers{{"x-api-key", kKey},
                                               {"x-event-id", "bench:" + std::to_string(nextId++)}};
                const auto reply = http.Put("/events", headers, kBody, "application/json");
                if (!reply || reply->status != 200)
                    ++failed;
            }
        });
    }
    for (std::thread& client : clients)
        client.join();
    return failed;
}

// range(0): 0 for SQLite, 1 for PostgreSQL; range(1): the number of collectors.
void CollectorStoresEvents(benchmark::State& state) {
    const bool postgres = state.range(0) == 1;
    const int collectorCount = static_cast<int>(state.range(1));
    TestSupport::TempDir folder;
    static int databases = 0;
    const std::string database = "bench_" + std::to_string(++databases);
    if (postgres && (!Postgres().Ok() || !Postgres().CreateDatabase(database))) {
        state.SkipWithError(("no scratch PostgreSQL: " + Postgres().Error()).c_str());
        return;
    }
    std::vector<Collector> collectors(static_cast<std::size_t>(collectorCount));
    std::vector<int> ports;
    for (Collector& collector : collectors) {
        if (postgres)
            collector.store =
                std::make_unique<AnalyticsCollector::PostgresEventStore>(Postgres().Uri(database));
        else
            collector.store =
                std::make_unique<AnalyticsCollector::SqliteEventStore>(folder / "events.sqlite");
        if (!collector.store->Ok()) {
            state.SkipWithError(collector.store->Error().c_str());
            return;
        }
        collector.server = std::make_unique<AnalyticsCollector::CollectorServer>(
            *collector.store, AnalyticsCollector::CollectorOptions{"127.0.0.1", 0, kKey});
        ports.push_back(collector.server->Start());
    }
    std::atomic<long> nextId{0};
    int failed = 0;
    for (auto _ : state)
        failed += Send(ports, kEventsPerIteration, nextId);
    for (Collector& collector : collectors)
        collector.server->Stop();
    if (failed > 0)
        state.SkipWithError((std::to_string(failed) + " events were not stored").c_str());
    state.counters["events_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kEventsPerIteration), benchmark::Counter::kIsRate);
}
BENCHMARK(CollectorStoresEvents)
    ->ArgNames({"postgres", "collectors"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 4})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

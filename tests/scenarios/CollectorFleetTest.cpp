/*
 * Runs real collector processes against a real store and checks that each event sent ends up
 * stored exactly once, through kills, a database crash and an orderly stop. Client threads resend
 * an event under the same x-event-id until it is answered 2xx, so an event whose answer was lost
 * reaches a collector again and must not become a second row. The clients add to one atomic count,
 * by which the test thread times its faults. The stored rows are compared with the ids only after
 * the clients are joined.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CollectorProcess.h"
#include "support/ChildProcess.h"
#include "support/ScratchPostgres.h"
#include "support/TempDir.h"

namespace {

using Scenario::CollectorProcess;
using namespace std::chrono_literals;

// The number is also part of the event's id, so a stored row can be checked against itself:
// Body(3, 7) carries 7 and is sent as "client-3:7".
std::string Body(int client, int number) {
    return R"({"ev_name":"FLEET","user_id":"client-)" + std::to_string(client) +
           R"(","p_user_id":"device","app_version":"1.0","device_model":"Linux","os_version":"x",)"
           R"("vendor_identifier":null,"params":[{"key":"n","string_value":null,"numeric_value":)" +
           std::to_string(number) + "}]}";
}

std::string EventId(int client, int number) {
    return "client-" + std::to_string(client) + ":" + std::to_string(number);
}

// A client as the game is one: each event is sent until a collector answers 2xx, the next
// collector taking the retry, as a load balancer would after a failure.
void SendAll(int client, int events, const std::vector<int>& ports, std::atomic<int>& delivered) {
    for (int number = 1; number <= events; ++number) {
        const httplib::Headers headers{{"x-api-key", CollectorProcess::kKey},
                                       {"x-event-id", EventId(client, number)}};
        for (std::size_t attempt = 0;; ++attempt) {
            // With 4 ports, client 5 begins at index 1 and retries at 2, 3, 0, so the load is
            // spread and a dead collector is left at once.
            httplib::Client http("127.0.0.1", ports[(client + attempt) % ports.size()]);
            http.set_connection_timeout(2);
            http.set_read_timeout(10);
            const auto reply =
                http.Put("/events", headers, Body(client, number), "application/json");
            // No reply at all, as from a killed collector, tests false before the status is read
            // and counts as a failed attempt.
            if (reply && reply->status / 100 == 2)
                break;
            std::this_thread::sleep_for(20ms);
        }
        ++delivered;
    }
}

void WaitFor(const std::atomic<int>& delivered, int count) {
    while (delivered < count)
        std::this_thread::sleep_for(5ms);
}

// 4 collectors over one database, 100 clients, 50,000 events; one collector is killed and
// restarted twice and the database crashes and comes back once while they send.
TEST(CollectorFleet, EveryEventIsStoredExactlyOnceThroughKillsAndADatabaseCrash) {
    constexpr int kClients = 100;
    constexpr int kEventsEach = 500;
    TestSupport::ScratchPostgres postgres;
    ASSERT_TRUE(postgres.Ok()) << postgres.Error();
    ASSERT_TRUE(postgres.CreateDatabase("events"));
    TestSupport::TempDir logs;
    std::vector<std::unique_ptr<CollectorProcess>> collectors;
    std::vector<int> ports;
    // Each collector is up before the next port is picked, so the next pick cannot be a port still
    // waiting to be taken.
    for (int i = 0; i < 4; ++i) {
        ports.push_back(Scenario::FreeLoopbackPort());
        collectors.push_back(
            std::make_unique<CollectorProcess>(postgres.Uri("events"), ports.back(),
                                               logs / ("collector-" + std::to_string(i) + ".log")));
        ASSERT_TRUE(collectors.back()->Start()) << "collector " << i;
    }

    std::atomic<int> delivered{0};
    std::vector<std::thread> clients;
    // The threads read `ports` without a lock, so it is complete before the first one starts; both
    // referenced objects outlive the joins below.
    for (int client = 0; client < kClients; ++client)
        clients.emplace_back(SendAll, client, kEventsEach, std::cref(ports), std::ref(delivered));

    constexpr int kTotal = kClients * kEventsEach;
    // Faults follow progress, not time, so they hit under load on a fast or slow machine: at
    // 10,000, 25,000 and 37,500 of the 50,000 deliveries.
    WaitFor(delivered, kTotal / 5);
    collectors[1]->Kill();
    std::this_thread::sleep_for(300ms);
    // EXPECT rather than ASSERT while clients run: an early return would destroy joinable threads,
    // which ends the whole program.
    EXPECT_TRUE(collectors[1]->Start());
    WaitFor(delivered, kTotal / 2);
    EXPECT_TRUE(postgres.Crash()) << postgres.Error();
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(postgres.Start()) << postgres.Error();
    WaitFor(delivered, kTotal * 3 / 4);
    collectors[1]->Kill();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(collectors[1]->Start());
    for (std::thread& client : clients)
        client.join();

    std::set<std::string> expected;
    for (int client = 0; client < kClients; ++client) {
        for (int number = 1; number <= kEventsEach; ++number)
            expected.insert(EventId(client, number));
    }
    const auto rows = postgres.Query(
        "events", "SELECT event_id, (body->'params'->0->>'numeric_value') FROM events");
    std::multiset<std::string> stored;
    std::size_t mismatched = 0;
    for (const auto& row : rows) {
        stored.insert(row[0]);
        // Adds 1 when the id's part after the colon differs from the number in the body; both are
        // text, as ->> yields text.
        mismatched += row[0].substr(row[0].find(':') + 1) != row[1];
    }
    // The row count alone would miss one event lost and another doubled, and the set alone would
    // miss a doubled one; both are needed.
    EXPECT_EQ(rows.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), expected);
    EXPECT_EQ(mismatched, 0u) << "an event stored under another event's id";
}

// A stop from the service manager lets the request under way finish: its event is stored and
// answered, then the collector exits 0.
TEST(CollectorFleet, ASigtermFinishesTheRequestUnderWayBeforeExiting) {
    TestSupport::TempDir folder;
    const int port = Scenario::FreeLoopbackPort();
    CollectorProcess collector((folder / "events.sqlite").string(), port, folder / "collector.log",
                               {"--delay-ms", "800"});
    ASSERT_TRUE(collector.Start());
    std::thread sender([&] {
        httplib::Client http("127.0.0.1", port);
        http.set_read_timeout(10);
        const auto reply =
            http.Put("/events", {{"x-api-key", CollectorProcess::kKey}, {"x-event-id", "d:1"}},
                     Body(0, 1), "application/json");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
    });
    // Long enough for the request to be sent, yet short of the 800 given as --delay-ms, so the
    // signal comes while it is under way.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(collector.Terminate(), 0);
    sender.join();

    // Reads the store through a fresh process once the collector has exited, so only what was
    // really kept is counted.
    const pid_t pid = TestSupport::SpawnWithoutDisplay(
        {VIREDODEZA_COLLECTOR_BINARY, "--db", (folder / "events.sqlite").string(), "--dump"},
        folder / "dump.txt");
    ASSERT_EQ(TestSupport::ExitCodeOf(pid), 0);
    std::ifstream lines(folder / "dump.txt");
    std::string line;
    int count = 0;
    while (std::getline(lines, line))
        count += line.find(R"("event_id":"d:1")") != std::string::npos;
    EXPECT_EQ(count, 1);
}

}  // namespace

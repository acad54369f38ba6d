/*
 * Checks, against both the SQLite and the PostgreSQL store, that an event sent again under the
 * same id is stored once and still answered with success. Each test gets an empty store and its
 * own server on it, sends events over HTTP with or without an id, and compares the statuses with
 * the rows and counters. A second suite reuses the fixture for PostgreSQL alone, to cover a
 * database that goes down and a body it refuses. The PostgreSQL server is shared state within a
 * suite, so a test that stops it has to start it again.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CollectorServer.h"
#include "PostgresEventStore.h"
#include "SqliteEventStore.h"
#include "platform/Json.h"
#include "support/ScratchPostgres.h"
#include "support/TempDir.h"

namespace {

using AnalyticsCollector::CollectorOptions;
using AnalyticsCollector::CollectorServer;
using AnalyticsCollector::EventStore;

constexpr const char* kKey = "exactly-once-key";

std::string Body(const std::string& name) {
    return R"({"ev_name":")" + name +
           R"(","user_id":"u","p_user_id":"dev","app_version":"1.0","device_model":"Linux",)"
           R"("os_version":"Test OS","vendor_identifier":null,"params":null})";
}

enum class Kind { Sqlite, Postgres };

class CollectorExactlyOnceTest : public ::testing::TestWithParam<Kind> {
protected:
    // One PostgreSQL server for the suite (initdb takes seconds), stopped after it; each test
    // has its own database on it.
    static TestSupport::ScratchPostgres* SharedServer() {
        // Created on first use, so a run of the SQLite cases alone starts no PostgreSQL.
        if (!postgres_)
            postgres_ = std::make_unique<TestSupport::ScratchPostgres>();
        return postgres_.get();
    }
    // PostgresCollectorTest inherits this and the same pointer. Once one suite has ended here, the
    // next call of SharedServer starts a new server.
    static void TearDownTestSuite() { postgres_.reset(); }

    void SetUp() override {
        if (GetParam() == Kind::Sqlite) {
            store_ = std::make_unique<AnalyticsCollector::SqliteEventStore>(folder_ / "e.sqlite");
        } else {
            ASSERT_TRUE(SharedServer()->Ok()) << SharedServer()->Error();
            // The counter is static and keeps rising across tests, giving test_1, test_2 and so
            // on, so no test finds the rows of an earlier one.
            const std::string database = "test_" + std::to_string(++databases_);
            ASSERT_TRUE(SharedServer()->CreateDatabase(database));
            store_ = std::make_unique<AnalyticsCollector::PostgresEventStore>(
                SharedServer()->Uri(database));
        }
        // Checked before the server is built, so a store that failed to open is reported with its
        // own error and not as odd statuses later.
        ASSERT_TRUE(store_->Ok()) << store_->Error();
        server_ =
            std::make_unique<CollectorServer>(*store_, CollectorOptions{"127.0.0.1", 0, kKey});
        port_ = server_->Start();
        ASSERT_NE(port_, 0);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed assertion in SetUp, when there may be no
        // server yet.
        if (server_)
            server_->Stop();
    }

    // Returns the HTTP status, or -1 with a recorded failure when no answer came. Without an id
    // the x-event-id header is left out, as a client that knows no ids would do.
    int Put(const std::string& body, const std::optional<std::string>& eventId) {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(30);
        httplib::Headers headers{{"x-api-key", kKey}};
        if (eventId)
            headers.emplace("x-event-id", *eventId);
        const auto reply = client.Put("/events", headers, body, "application/json");
        if (!reply)
            ADD_FAILURE() << "no answer: " << httplib::to_string(reply.error());
        return reply ? reply->status : -1;
    }
    // Gives -1 without an answer and, unlike Put, records no failure itself; the caller's
    // comparison does that.
    int Health() {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Get("/health");
        return reply ? reply->status : -1;
    }

    static inline std::unique_ptr<TestSupport::ScratchPostgres> postgres_;
    static inline int databases_ = 0;
    TestSupport::TempDir folder_;
    std::unique_ptr<EventStore> store_;
    std::unique_ptr<CollectorServer> server_;
    int port_ = 0;
};

// Of the seven events, FIRST_AGAIN and THIRD reuse dev-a:1 with a different body, so the id alone
// must decide what a repeat is. The same number from another device, dev-b:1, is a different id.
TEST_P(CollectorExactlyOnceTest, KeepsTheFirstCopyOfAnIdAndAnswersARepeat200) {
    const struct {
        std::string name;
        std::optional<std::string> id;
    } sent[] = {
        {"FIRST", "dev-a:1"}, {"FIRST_AGAIN", "dev-a:1"}, {"SECOND", "dev-a:2"},
        {"OTHER", "dev-b:1"}, {"OLD", std::nullopt},      {"OLD", std::nullopt},
        {"THIRD", "dev-a:1"},
    };
    for (const auto& event : sent)
        EXPECT_EQ(Put(Body(event.name), event.id), 200) << event.name;

    std::vector<std::pair<std::string, std::string>> stored;
    for (const auto& event : store_->All()) {
        const auto body = Engine::ParseJson(event.body).value();
        // A missing id becomes the word "none", so that rows with and without one can be compared
        // as plain strings.
        stored.emplace_back(body["ev_name"].get<std::string>(), event.eventId.value_or("none"));
    }
    // Events of an older client, with no id, are each stored as they come.
    EXPECT_EQ(stored, (std::vector<std::pair<std::string, std::string>>{{"FIRST", "dev-a:1"},
                                                                        {"SECOND", "dev-a:2"},
                                                                        {"OTHER", "dev-b:1"},
                                                                        {"OLD", "none"},
                                                                        {"OLD", "none"}}));
    // Seven requests were answered 200: five stored and two repeats. A repeat does not count as
    // accepted.
    EXPECT_EQ(server_->AcceptedCount(), 5);
    EXPECT_EQ(server_->RepeatCount(), 2);
}

// The stored key id must match the key that was used, differ for another key, and leave the key's
// text out of the dumped line.
TEST_P(CollectorExactlyOnceTest, StoresWhichKeySentAnEventButNeverTheKey) {
    ASSERT_EQ(Put(Body("START"), "dev:1"), 200);
    const auto stored = store_->All();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].keyId, AnalyticsCollector::KeyIdOf(kKey));
    EXPECT_NE(stored[0].keyId, AnalyticsCollector::KeyIdOf("another key"));
    EXPECT_EQ(AnalyticsCollector::DumpLine(stored[0]).find(kKey), std::string::npos);
}

TEST_P(CollectorExactlyOnceTest, RefusesAnEventIdItCannotKeepAsSent) {
    // A space, a control character, a non-ASCII letter and one character too many: 201 is refused
    // here and 200 is taken below, which fixes the limit from both sides.
    for (const std::string& id : {std::string("has space"), std::string(201, 'x'),
                                  std::string("tab\there"), std::string("caf\xc3\xa9")}) {
        EXPECT_EQ(Put(Body("START"), id), 400) << id;
    }
    EXPECT_EQ(Put(Body("START"), std::string(200, 'x')), 200);
    // One row, for the id of 200 characters, shows that the four refusals stored nothing.
    EXPECT_EQ(store_->All().size(), 1u);
}

TEST_P(CollectorExactlyOnceTest, HealthAnswers200WhileTheStoreAnswers) {
    EXPECT_EQ(Health(), 200);
}

INSTANTIATE_TEST_SUITE_P(Stores, CollectorExactlyOnceTest,
                         ::testing::Values(Kind::Sqlite, Kind::Postgres), [](const auto& info) {
                             // The returned text becomes the end of the test name, so a failure
                             // shows which store it happened on.
                             return info.param == Kind::Sqlite ? "Sqlite" : "Postgres";
                         });

// A suite of its own, since tests of the base suite run for each store and these need a database
// server. It takes over the fixture but not the base's tests.
class PostgresCollectorTest : public CollectorExactlyOnceTest {};

TEST_P(PostgresCollectorTest, HealthAnswers503WhileTheDatabaseIsDownAndStoresAgainAfter) {
    // This server serves the whole suite, so the Start below must succeed for later tests as well.
    ASSERT_TRUE(SharedServer()->Crash()) << SharedServer()->Error();
    EXPECT_EQ(Health(), 503);
    EXPECT_EQ(Put(Body("LOST"), "dev:1"), 500) << "no 2xx for an event that is not stored";
    ASSERT_TRUE(SharedServer()->Start()) << SharedServer()->Error();
    EXPECT_EQ(Health(), 200);
    // The failed attempt must not have used up the id. A repeat would be answered 200 too, so it
    // is the row count below that proves the event was stored this time.
    EXPECT_EQ(Put(Body("LOST"), "dev:1"), 200) << store_->Error();
    EXPECT_EQ(store_->All().size(), 1u);
}

// A body jsonb cannot hold fails alone; the events batched with it are stored.
TEST_P(PostgresCollectorTest, ABodyTheDatabaseRefusesIsAnswered400AndSparesItsBatch) {
    std::vector<std::thread> senders;
    // Sized before the threads start: each writes to its own element, so they need no lock, and
    // the values are read after all have been joined.
    std::vector<int> statuses(40);
    for (int i = 0; i < 40; ++i) {
        senders.emplace_back([&, i] {
            // Number 7 carries the JSON escape for a NUL character. That is valid JSON, but jsonb
            // cannot hold it, so the refusal comes from the database. Sending all 40 at once gives
            // them the chance to share a batch.
            statuses[i] = Put(Body(i == 7 ? "NUL\\u0000" : "OK"), "dev:" + std::to_string(i));
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(statuses[i], i == 7 ? 400 : 200) << i;
    EXPECT_EQ(store_->All().size(), 39u);
}

INSTANTIATE_TEST_SUITE_P(Stores, PostgresCollectorTest, ::testing::Values(Kind::Postgres),
                         [](const auto&) { return "Postgres"; });

}  // namespace

/*
 * Checks what the two event stores do with the database they find when opened: an empty one is set
 * up, an older SQLite file is carried over with its events, and one marked with a newer version is
 * refused. The tests prepare the state with plain SQL, open a store on it, and look at Ok, Error
 * and the contents. No collector server takes part, so events are added to the stores directly.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PostgresEventStore.h"
#include "SqliteEventStore.h"
#include "support/ScratchPostgres.h"
#include "support/TempDir.h"

namespace {

using AnalyticsCollector::AddOutcome;
using AnalyticsCollector::StoredEvent;
using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kBody =
    R"({"ev_name":"START","user_id":null,"p_user_id":"dev","app_version":"1.0",)"
    R"("device_model":"Linux","os_version":"x","vendor_identifier":null,"params":null})";

// Runs SQL on the file without the store class and closes it again, so the store opened afterwards
// finds a finished file. A failed ASSERT leaves this helper but not the test that called it.
void ExecSqlite(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    // The message stays null when nothing went wrong, and sqlite3_free accepts null.
    sqlite3_free(message);
    sqlite3_close(db);
}

// A file of the collector before event ids: one table of arrival times and bodies, no version.
TEST(SqliteSchema, AnOlderCollectorsFileKeepsItsEventsAndThenKeepsIdsOnce) {
    TestSupport::TempDir folder;
    const auto file = folder / "old.sqlite";
    // No user_version is set, so SQLite reports 0. The bodies 'one' and 'two' are not JSON, so a
    // conversion that parsed old bodies would fail here.
    ExecSqlite(file,
               "CREATE TABLE events (id INTEGER PRIMARY KEY AUTOINCREMENT, received TEXT NOT NULL, "
               "body TEXT NOT NULL);"
               "INSERT INTO events (received, body) VALUES ('2026-01-01T00:00:00.000Z', 'one'),"
               "('2026-01-01T00:00:01.000Z', 'two')");
    AnalyticsCollector::SqliteEventStore store(file);
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.Add({"2026-01-02T00:00:00.000Z", kBody, "dev:1", "key"}), AddOutcome::Stored);
    // The same id with a later arrival time is still a repeat.
    EXPECT_EQ(store.Add({"2026-01-02T00:00:01.000Z", kBody, "dev:1", "key"}),
              AddOutcome::AlreadyStored);
    const auto events = store.All();
    // Two old rows and one new one, with the old ones first and without an id.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].body, "one");
    EXPECT_EQ(events[1].received, "2026-01-01T00:00:01.000Z");
    EXPECT_FALSE(events[1].eventId);
    EXPECT_EQ(events[2].eventId, "dev:1");
}

TEST(SqliteSchema, AFileOfANewerCollectorIsRefusedAndLeftAsItIs) {
    TestSupport::TempDir folder;
    const auto file = folder / "newer.sqlite";
    // Version 9 has to stay above the version the store itself knows; once the store's own version
    // gets there, this number must be raised.
    ExecSqlite(file, "CREATE TABLE events (x); PRAGMA user_version=9");
    AnalyticsCollector::SqliteEventStore store(file);
    EXPECT_FALSE(store.Ok());
    EXPECT_NE(store.Error().find("newer collector"), std::string::npos) << store.Error();
}

// Each test has a PostgreSQL server of its own, not one for the suite, and begins with an empty
// database named "events".
class PostgresSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Ok()) << server_.Error();
        ASSERT_TRUE(server_.CreateDatabase("events"));
    }
    TestSupport::ScratchPostgres server_;
};

// Four collectors started at once over an empty database: one sets the schema up, the others
// find it done, and all of them store.
TEST_F(PostgresSchemaTest, CollectorsStartingTogetherOverAnEmptyDatabaseSetItUpOnce) {
    // All four slots exist before the threads start, so the vector does not move while they fill
    // it.
    std::vector<std::unique_ptr<AnalyticsCollector::PostgresEventStore>> stores(4);
    std::vector<std::thread> starts;
    for (auto& store : stores) {
        // The captured name is a reference to the vector's element, so each thread fills its own
        // slot even after the loop has moved on.
        starts.emplace_back([&] {
            store = std::make_unique<AnalyticsCollector::PostgresEventStore>(server_.Uri("events"));
        });
    }
    for (std::thread& start : starts)
        start.join();
    for (std::size_t i = 0; i < stores.size(); ++i) {
        ASSERT_TRUE(stores[i]->Ok()) << stores[i]->Error();
        // The ids run from dev:0 to dev:3; with one shared id, three of the four would come back
        // as AlreadyStored.
        EXPECT_EQ(
            stores[i]->Add({"2026-01-02T00:00:00.000Z", kBody, "dev:" + std::to_string(i), "key"}),
            AddOutcome::Stored);
    }
    // One row with one column is expected, so a version row written by a second collector would
    // fail the comparison.
    EXPECT_EQ(server_.Query("events", "SELECT version FROM collector_schema"),
              (Rows{{std::to_string(AnalyticsCollector::PostgresEventStore::kSchemaVersion)}}));
    // Sorting by ordinal_position makes the order of the columns part of the check, along with
    // their names and types.
    EXPECT_EQ(server_.Query("events",
                            "SELECT column_name, data_type FROM information_schema.columns "
                            "WHERE table_name = 'events' ORDER BY ordinal_position"),
              (Rows{{"id", "bigint"},
                    {"received", "timestamp with time zone"},
                    {"key_id", "text"},
                    {"event_id", "text"},
                    {"body", "jsonb"}}));
    EXPECT_EQ(server_.Query("events", "SELECT count(*) FROM events"), (Rows{{"4"}}));
}

TEST_F(PostgresSchemaTest, ASchemaOfANewerCollectorIsRefusedAndLeftAsItIs) {
    // Just the version table is created, not the events table, so the last check can show whether
    // the refused store made anything.
    server_.Query("events",
                  "CREATE TABLE collector_schema (version integer NOT NULL);"
                  "INSERT INTO collector_schema VALUES (9)");
    AnalyticsCollector::PostgresEventStore store(server_.Uri("events"));
    EXPECT_FALSE(store.Ok());
    EXPECT_NE(store.Error().find("newer collector"), std::string::npos) << store.Error();
    EXPECT_EQ(server_.Query("events", "SELECT version FROM collector_schema"), (Rows{{"9"}}));
    // to_regclass gives NULL for a table that does not exist, and "t" is PostgreSQL's text for
    // true: the refusal came before any table was created.
    EXPECT_EQ(server_.Query("events", "SELECT to_regclass('events') IS NULL"), (Rows{{"t"}}));
}

// SetUp creates "events" and nothing else, so this name is unknown to the server. The store must
// report that through Ok and name the database in its error.
TEST_F(PostgresSchemaTest, ADatabaseThatIsNotThereIsAClearError) {
    AnalyticsCollector::PostgresEventStore store(server_.Uri("no_such_database"));
    EXPECT_FALSE(store.Ok());
    EXPECT_NE(store.Error().find("no_such_database"), std::string::npos) << store.Error();
}

}  // namespace

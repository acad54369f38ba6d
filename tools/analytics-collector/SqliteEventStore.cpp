#include "SqliteEventStore.h"

#include <sqlite3.h>

#include <iterator>

namespace AnalyticsCollector {
namespace {

// Each step takes the schema from the version before it to its own; version 0 is a new file or
// one written before the schema had a version (one table of arrival times and bodies).
constexpr const char* kMigrations[] = {
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "received TEXT NOT NULL, body TEXT NOT NULL)",
    "ALTER TABLE events ADD COLUMN event_id TEXT;"
    "ALTER TABLE events ADD COLUMN key_id TEXT NOT NULL DEFAULT '';"
    "CREATE UNIQUE INDEX events_by_event_id ON events (event_id);"
    "CREATE INDEX events_by_received ON events (received)",
};
// Entry N takes version N to N + 1, so a new step and a higher kSchemaVersion must come together,
// or Migrate would stop short or index past the end.
static_assert(std::size(kMigrations) == SqliteEventStore::kSchemaVersion);

// A NULL column reads as an empty string. The length comes from SQLite, so text with a zero byte
// inside is kept whole.
std::string TextOf(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(bytes ? bytes : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` need not outlive the call. Parameters
// count from 1, while the columns of TextOf count from 0.
void BindText(sqlite3_stmt* statement, int column, const std::string& text) {
    sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

SqliteEventStore::SqliteEventStore(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        error_ =
            "cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        // A failed open can still leave a handle that holds the message, so it is read first and
        // closed after; closing null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Set before the first statement, so that a lock held by another connection is waited on for
    // up to two seconds instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
    // A developer's collector: an event survives the collector's crash, and only a power cut may
    // lose the last few, which spares every event a flush to disk.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") || !Migrate()) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

SqliteEventStore::~SqliteEventStore() {
    sqlite3_close(db_);
}

std::string SqliteEventStore::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

// Stops at the first failing statement of `sql`, which can leave a transaction open for the caller
// to roll back. The message is SQLite's allocation and must be freed here.
bool SqliteEventStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error_ = message ? message : "unknown error";
    sqlite3_free(message);
    return false;
}

// Gives -1 on failure, with the reason in error_; a file that never had a version set reads as 0.
int SqliteEventStore::SchemaVersion() {
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    else
        error_ = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return version;
}

// Each step and its new version in one transaction: a crash mid-way leaves the step undone.
bool SqliteEventStore::Migrate() {
    int version = SchemaVersion();
    if (version < 0)
        return false;
    if (version > kSchemaVersion) {
        error_ = "the store was written by a newer collector (schema " + std::to_string(version) +
                 ", this one knows up to " + std::to_string(kSchemaVersion) + ")";
        return false;
    }
    // A file at version 1 runs only kMigrations[1] and ends at 2; a new file at 0 runs both steps.
    for (; version < kSchemaVersion; ++version) {
        const std::string step = std::string("BEGIN IMMEDIATE;") + kMigrations[version] +
                                 ";PRAGMA user_version=" + std::to_string(version + 1) + ";COMMIT";
        if (!Exec(step.c_str())) {
            // Saved first, because a ROLLBACK that fails (when BEGIN itself was refused, say)
            // overwrites error_.
            const std::string failure = error_;
            Exec("ROLLBACK");
            error_ =
                "cannot bring the store to schema " + std::to_string(version + 1) + ": " + failure;
            return false;
        }
    }
    return true;
}

AddOutcome SqliteEventStore::Add(const StoredEvent& event) {
    std::lock_guard lock(mutex_);
    if (!db_)
        return AddOutcome::Failed;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO events (received, body, event_id, key_id) "
                           "VALUES (?, ?, ?, ?) ON CONFLICT (event_id) DO NOTHING",
                           -1, &statement, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return AddOutcome::Failed;
    }
    BindText(statement, 1, event.received);
    BindText(statement, 2, event.body);
    // A unique index treats NULLs as distinct, so events without an id never conflict and each
    // gets its own row.
    if (event.eventId)
        BindText(statement, 3, *event.eventId);
    else
        sqlite3_bind_null(statement, 3);
    BindText(statement, 4, event.keyId);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done)
        error_ = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    if (!done)
        return AddOutcome::Failed;
    // DO NOTHING ends in SQLITE_DONE too, so only the change count tells a repeat (0) from a new
    // row (1). The lock keeps another thread's insert from altering that count first.
    return sqlite3_changes(db_) == 0 ? AddOutcome::AlreadyStored : AddOutcome::Stored;
}

std::vector<StoredEvent> SqliteEventStore::All() const {
    std::lock_guard lock(mutex_);
    std::vector<StoredEvent> events;
    if (!db_)
        return events;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT received, body, event_id, key_id FROM events ORDER BY id",
                           -1, &statement, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return events;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        StoredEvent& event = events.emplace_back();
        event.received = TextOf(statement, 0);
        event.body = TextOf(statement, 1);
        // Keeps an event without an id apart from one whose id is empty text.
        if (sqlite3_column_type(statement, 2) != SQLITE_NULL)
            event.eventId = TextOf(statement, 2);
        event.keyId = TextOf(statement, 3);
    }
    sqlite3_finalize(statement);
    return events;
}

bool SqliteEventStore::Reachable() {
    std::lock_guard lock(mutex_);
    // Reads the table itself, not just the connection; an empty table still counts as reachable.
    return db_ && Exec("SELECT 1 FROM events LIMIT 1");
}

}  // namespace AnalyticsCollector

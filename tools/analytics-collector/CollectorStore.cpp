/*
 * Keeps events as rows of one SQLite table and turns a stored event into a line of JSON. The
 * constructor opens the file and creates the table; a null db_ afterwards marks the store as
 * unusable, and Add() and All() test for that under mutex_ before they touch the database. Both
 * prepare, step and finalize their statement within one call, so no statement outlives the lock.
 */
#include "CollectorStore.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

namespace AnalyticsCollector {

std::string DumpLine(const StoredEvent& event) {
    nlohmann::ordered_json line;
    line["received"] = event.received;
    // With false as the last argument a failed parse gives a discarded value instead of throwing.
    line["body"] = nlohmann::ordered_json::parse(event.body, nullptr, false);
    if (line["body"].is_discarded())
        line["body"] = event.body;  // stored by hand, not by the server
    return line.dump();
}

CollectorStore::CollectorStore(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        error_ =
            "cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        // SQLite can hand back a handle even when opening fails, so it is closed here, after its
        // message has been copied.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    // A developer's collector: an event survives the collector's crash, and only a power cut may
    // lose the last few, which spares every event a flush to disk.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
        !Exec("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
              "received TEXT NOT NULL, body TEXT NOT NULL)")) {
        // Exec() has already set error_; the null db_ makes Ok() false and the destructor's close
        // a no-op.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

CollectorStore::~CollectorStore() {
    sqlite3_close(db_);
}

bool CollectorStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // The message is SQLite's own allocation: copy it first, then release it with sqlite3_free.
    error_ = message ? message : "unknown error";
    sqlite3_free(message);
    return false;
}

bool CollectorStore::Add(const StoredEvent& event) {
    std::lock_guard lock(mutex_);
    if (!db_)
        return false;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "INSERT INTO events (received, body) VALUES (?, ?)", -1, &statement,
                           nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_bind_text(statement, 1, event.received.data(), static_cast<int>(event.received.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, event.body.data(), static_cast<int>(event.body.size()),
                      SQLITE_TRANSIENT);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done)
        error_ = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return done;
}

std::vector<StoredEvent> CollectorStore::All() const {
    std::lock_guard lock(mutex_);
    std::vector<StoredEvent> events;
    if (!db_)
        return events;
    sqlite3_stmt* statement = nullptr;
    // Ids grow with each insert, so ordering by id gives back the order of the Add() calls.
    if (sqlite3_prepare_v2(db_, "SELECT received, body FROM events ORDER BY id", -1, &statement,
                           nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return events;
    }
    auto text = [statement](int column) {
        // The text is fetched before its byte count, so the count belongs to the UTF-8 form; a
        // NULL column becomes an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(bytes ? bytes : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    };
    while (sqlite3_step(statement) == SQLITE_ROW)
        events.push_back({text(0), text(1)});
    sqlite3_finalize(statement);
    return events;
}

}  // namespace AnalyticsCollector

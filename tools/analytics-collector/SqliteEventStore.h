#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "EventStore.h"

struct sqlite3;

namespace AnalyticsCollector {

// The events in one SQLite file behind one collector: the default for tests and a single
// developer. The schema carries its version in the file and is brought up to date on open; an
// older collector's file keeps its events, which have no event id.
class SqliteEventStore : public EventStore {
public:
    static constexpr int kSchemaVersion = 2;

    // Opens (creating when needed) the database; on failure Ok() is false and Error() says why.
    explicit SqliteEventStore(const std::filesystem::path& file);
    ~SqliteEventStore() override;
    SqliteEventStore(const SqliteEventStore&) = delete;
    SqliteEventStore& operator=(const SqliteEventStore&) = delete;

    bool Ok() const override { return db_ != nullptr; }
    std::string Error() const override;
    AddOutcome Add(const StoredEvent& event) override;
    std::vector<StoredEvent> All() const override;
    bool Reachable() override;

private:
    bool Exec(const char* sql);
    bool Migrate();
    int SchemaVersion();
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    mutable std::string error_;
};

}  // namespace AnalyticsCollector

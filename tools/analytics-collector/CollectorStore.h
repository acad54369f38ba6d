#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace AnalyticsCollector {

struct StoredEvent {
    std::string received;  // UTC, ISO 8601 with milliseconds
    std::string body;      // the request body exactly as it arrived
};

// The event as one line of the dump: {"received": ..., "body": {...}}, the body's keys in the
// order they arrived.
std::string DumpLine(const StoredEvent& event);

// The events the collector accepted, in arrival order, in one SQLite table. Safe to use from the
// server's worker threads.
class CollectorStore {
public:
    // Opens (creating when needed) the database; on failure Ok() is false and Error() says why.
    explicit CollectorStore(const std::filesystem::path& file);
    ~CollectorStore();
    CollectorStore(const CollectorStore&) = delete;
    CollectorStore& operator=(const CollectorStore&) = delete;

    bool Ok() const { return db_ != nullptr; }
    const std::string& Error() const { return error_; }

    bool Add(const StoredEvent& event);
    std::vector<StoredEvent> All() const;

private:
    bool Exec(const char* sql);
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    mutable std::string error_;
};

}  // namespace AnalyticsCollector

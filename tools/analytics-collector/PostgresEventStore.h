#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EventStore.h"

struct pg_conn;

namespace AnalyticsCollector {

// The events in one PostgreSQL table that several collectors share. Requests hand their event
// to a few writer threads, which insert whatever has gathered as one multi-row INSERT (an event
// id already in the table is skipped) and let each request go only after the commit that holds
// its event. A lost server fails the events in hand (the client sends them again) and the next
// batch connects anew. The schema is created, and brought up to date, by the first collector to
// start, under a lock that the others wait on.
class PostgresEventStore : public EventStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr int kWriters = 2;
    static constexpr std::size_t kMostPerBatch = 500;

    // `connection`: a libpq connection string or "postgresql://" URI.
    explicit PostgresEventStore(const std::string& connection);
    ~PostgresEventStore() override;
    PostgresEventStore(const PostgresEventStore&) = delete;
    PostgresEventStore& operator=(const PostgresEventStore&) = delete;

    bool Ok() const override;
    std::string Error() const override;
    AddOutcome Add(const StoredEvent& event) override;
    std::vector<StoredEvent> All() const override;
    bool Reachable() override;

private:
    struct Pending {
        const StoredEvent* event;
        AddOutcome outcome = AddOutcome::Failed;
        bool done = false;
    };
    void WriteLoop(pg_conn* connection);
    std::vector<Pending*> TakeBatch();
    void Finish(const std::vector<Pending*>& batch);
    bool Migrate(pg_conn* connection);
    void SetError(std::string error) const;

    std::string connectionText_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Pending*> queue_;
    bool stopping_ = false;
    std::vector<std::thread> writers_;
    // For reading and the health check, apart from the writers'.
    mutable std::mutex probeMutex_;
    pg_conn* probe_ = nullptr;
    mutable std::string error_;
    bool ok_ = false;
};

}  // namespace AnalyticsCollector

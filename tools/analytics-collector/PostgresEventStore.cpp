#include "PostgresEventStore.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>

namespace AnalyticsCollector {
namespace {

// Each step takes the schema from the version before it to its own.
constexpr const char* kMigrations[] = {
    "CREATE TABLE events ("
    "  id bigserial PRIMARY KEY,"
    "  received timestamptz NOT NULL,"
    "  key_id text NOT NULL,"
    "  event_id text UNIQUE,"  // NULL for an older client's events, which are never repeats
    "  body jsonb NOT NULL);"
    // What an operator asks first: the events of a span of time, and of one kind in it.
    "CREATE INDEX events_by_received ON events (received);"
    "CREATE INDEX events_by_name_and_received ON events ((body->>'ev_name'), received)",
};
static_assert(std::size(kMigrations) == PostgresEventStore::kSchemaVersion);

// Any number held by all collectors of one database: the schema lock.
constexpr const char* kSchemaLock = "7461726";

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

PGconn* Connect(const std::string& connection) {
    // A server that is gone is known within seconds, not after the kernel's minutes.
    const char* keywords[] = {"dbname", "connect_timeout", nullptr};
    const char* values[] = {connection.c_str(), "3", nullptr};
    return PQconnectdbParams(keywords, values, 1);
}

bool Healthy(PGconn* connection) {
    if (PQstatus(connection) != CONNECTION_OK)
        PQreset(connection);
    return PQstatus(connection) == CONNECTION_OK;
}

std::string ErrorOf(PGconn* connection) {
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

bool Succeeded(const Result& result) {
    if (!result)
        return false;
    const ExecStatusType status = PQresultStatus(result.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// A data exception (class 22: text jsonb cannot hold, say) belongs to the row, not the server.
bool IsBadRow(const Result& result) {
    const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    return state && state[0] == '2' && state[1] == '2';
}

// One INSERT of every event of `batch`; the ids it stored.
Result InsertBatch(PGconn* connection, const std::vector<const StoredEvent*>& batch) {
    std::string sql = "INSERT INTO events (received, key_id, event_id, body) VALUES ";
    std::vector<const char*> values;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const std::string first = std::to_string(i * 4 + 1);
        sql += (i ? ",($" : "($") + first + "::timestamptz,$" + std::to_string(i * 4 + 2) + ",$" +
               std::to_string(i * 4 + 3) + ",$" + std::to_string(i * 4 + 4) + "::jsonb)";
        values.push_back(batch[i]->received.c_str());
        values.push_back(batch[i]->keyId.c_str());
        values.push_back(batch[i]->eventId ? batch[i]->eventId->c_str() : nullptr);
        values.push_back(batch[i]->body.c_str());
    }
    sql += " ON CONFLICT (event_id) DO NOTHING RETURNING event_id";
    return Result(PQexecParams(connection, sql.c_str(), static_cast<int>(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0));
}

// Sets the outcome of each event from what the INSERT returned: an id it did not return was
// already in the table (or twice in the batch: the first is the stored one).
void NoteStored(const Result& result, std::vector<AddOutcome>& outcomes,
                const std::vector<const StoredEvent*>& batch) {
    std::multiset<std::string> stored;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        if (!PQgetisnull(result.get(), row, 0))
            stored.insert(PQgetvalue(result.get(), row, 0));
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (!batch[i]->eventId) {
            outcomes[i] = AddOutcome::Stored;
        } else if (auto it = stored.find(*batch[i]->eventId); it != stored.end()) {
            outcomes[i] = AddOutcome::Stored;
            stored.erase(it);
        } else {
            outcomes[i] = AddOutcome::AlreadyStored;
        }
    }
}

// libpq may still call a connection whose server went away "OK" after the first failure on it;
// the error then carries no SQL state, or one of class 08 (connection) or 57 (the server shut
// down or was restarted).
bool ConnectionLost(const Result& result, PGconn* connection) {
    if (PQstatus(connection) != CONNECTION_OK)
        return true;
    const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    return !state || (state[0] == '0' && state[1] == '8') || (state[0] == '5' && state[1] == '7');
}

// Runs `query`; when it failed because the connection had gone (the server restarted, say),
// connects again and runs it once more. A repeat of an insert that did commit is harmless: an
// event id is kept once.
template <typename Query>
Result WithReconnect(PGconn* connection, const Query& query) {
    if (!Healthy(connection))
        return Result(nullptr);
    Result result = query();
    if (!Succeeded(result) && ConnectionLost(result, connection)) {
        PQreset(connection);
        if (PQstatus(connection) == CONNECTION_OK)
            result = query();
    }
    return result;
}

std::vector<AddOutcome> Write(PGconn* connection, const std::vector<const StoredEvent*>& batch) {
    std::vector<AddOutcome> outcomes(batch.size(), AddOutcome::Failed);
    const Result result = WithReconnect(connection, [&] { return InsertBatch(connection, batch); });
    if (Succeeded(result)) {
        NoteStored(result, outcomes, batch);
        return outcomes;
    }
    if (!IsBadRow(result))
        return outcomes;
    // One bad body must not keep the others out: each goes in on its own.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Result single = InsertBatch(connection, {batch[i]});
        std::vector<AddOutcome> one(1, AddOutcome::Failed);
        if (Succeeded(single))
            NoteStored(single, one, {batch[i]});
        else if (IsBadRow(single))
            one[0] = AddOutcome::Refused;
        outcomes[i] = one[0];
    }
    return outcomes;
}

}  // namespace

PostgresEventStore::PostgresEventStore(const std::string& connection)
    : connectionText_(connection) {
    probe_ = Connect(connectionText_);
    if (PQstatus(probe_) != CONNECTION_OK) {
        error_ = "cannot connect to PostgreSQL: " + ErrorOf(probe_);
        return;
    }
    if (!Migrate(probe_))
        return;
    std::vector<PGconn*> connections;
    for (int i = 0; i < kWriters; ++i) {
        connections.push_back(Connect(connectionText_));
        if (PQstatus(connections.back()) != CONNECTION_OK) {
            error_ = "cannot connect to PostgreSQL: " + ErrorOf(connections.back());
            for (PGconn* opened : connections)
                PQfinish(opened);
            return;
        }
    }
    for (PGconn* writer : connections)
        writers_.emplace_back([this, writer] { WriteLoop(writer); });
    ok_ = true;
}

PostgresEventStore::~PostgresEventStore() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& writer : writers_)
        writer.join();
    PQfinish(probe_);
}

bool PostgresEventStore::Ok() const {
    return ok_;
}

std::string PostgresEventStore::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void PostgresEventStore::SetError(std::string error) const {
    std::lock_guard lock(mutex_);
    error_ = std::move(error);
}

// Several collectors may start at once: the advisory lock lets one migrate while the others
// wait, and then find the schema current.
bool PostgresEventStore::Migrate(PGconn* connection) {
    const auto exec = [connection](const std::string& sql) {
        return Result(PQexec(connection, sql.c_str()));
    };
    const auto fail = [&](const std::string& what) {
        error_ = what + ": " + ErrorOf(connection);
        exec("ROLLBACK");
        return false;
    };
    // The notice that the version table already exists is the common case, not news.
    if (!Succeeded(exec(std::string("SET client_min_messages TO warning; BEGIN; "
                                    "SELECT pg_advisory_xact_lock(") +
                        kSchemaLock + ")")))
        return fail("cannot lock the schema");
    if (!Succeeded(exec("CREATE TABLE IF NOT EXISTS collector_schema (version integer NOT NULL)")))
        return fail("cannot create the schema version table");
    const Result current = exec("SELECT max(version) FROM collector_schema");
    if (!Succeeded(current))
        return fail("cannot read the schema version");
    int version = PQgetisnull(current.get(), 0, 0) ? 0 : std::atoi(PQgetvalue(current.get(), 0, 0));
    if (version > kSchemaVersion) {
        exec("ROLLBACK");
        error_ = "the store was set up by a newer collector (schema " + std::to_string(version) +
                 ", this one knows up to " + std::to_string(kSchemaVersion) + ")";
        return false;
    }
    for (; version < kSchemaVersion; ++version) {
        if (!Succeeded(exec(kMigrations[version])))
            return fail("cannot bring the store to schema " + std::to_string(version + 1));
    }
    if (!Succeeded(exec("DELETE FROM collector_schema; INSERT INTO collector_schema VALUES (" +
                        std::to_string(version) + ")")) ||
        !Succeeded(exec("COMMIT")))
        return fail("cannot record the schema version");
    return true;
}

AddOutcome PostgresEventStore::Add(const StoredEvent& event) {
    Pending pending{&event};
    std::unique_lock lock(mutex_);
    if (!ok_ || stopping_)
        return AddOutcome::Failed;
    queue_.push_back(&pending);
    wake_.notify_one();
    finished_.wait(lock, [&] { return pending.done; });
    return pending.outcome;
}

std::vector<PostgresEventStore::Pending*> PostgresEventStore::TakeBatch() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    std::vector<Pending*> batch;
    while (!queue_.empty() && batch.size() < kMostPerBatch) {
        batch.push_back(queue_.front());
        queue_.pop_front();
    }
    return batch;
}

void PostgresEventStore::Finish(const std::vector<Pending*>& batch) {
    {
        std::lock_guard lock(mutex_);
        for (Pending* pending : batch)
            pending->done = true;
    }
    finished_.notify_all();
}

// The writer stops only once the queue is empty: every request handed over gets its answer.
void PostgresEventStore::WriteLoop(PGconn* connection) {
    for (std::vector<Pending*> batch = TakeBatch(); !batch.empty(); batch = TakeBatch()) {
        std::vector<const StoredEvent*> events;
        for (const Pending* pending : batch)
            events.push_back(pending->event);
        const std::vector<AddOutcome> outcomes = Write(connection, events);
        if (outcomes.front() == AddOutcome::Failed)
            SetError(ErrorOf(connection));
        for (std::size_t i = 0; i < batch.size(); ++i)
            batch[i]->outcome = outcomes[i];
        Finish(batch);
    }
    PQfinish(connection);
}

std::vector<StoredEvent> PostgresEventStore::All() const {
    std::lock_guard lock(probeMutex_);
    std::vector<StoredEvent> events;
    const Result result = WithReconnect(probe_, [this] {
        return Result(PQexec(
            probe_,
            "SELECT to_char(received AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
            "body::text, event_id, key_id FROM events ORDER BY id"));
    });
    if (!Succeeded(result)) {
        SetError(ErrorOf(probe_));
        return events;
    }
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        StoredEvent& event = events.emplace_back();
        event.received = PQgetvalue(result.get(), row, 0);
        event.body = PQgetvalue(result.get(), row, 1);
        if (!PQgetisnull(result.get(), row, 2))
            event.eventId = PQgetvalue(result.get(), row, 2);
        event.keyId = PQgetvalue(result.get(), row, 3);
    }
    return events;
}

bool PostgresEventStore::Reachable() {
    std::lock_guard lock(probeMutex_);
    return ok_ && Succeeded(WithReconnect(probe_, [this] {
               return Result(PQexec(probe_, "SELECT 1 FROM events LIMIT 1"));
           }));
}

}  // namespace AnalyticsCollector

#pragma once
#include <optional>
#include <string>
#include <vector>

namespace AnalyticsCollector {

struct StoredEvent {
    std::string received;                // UTC, ISO 8601 with milliseconds
    std::string body;                    // the request body
    std::optional<std::string> eventId;  // "x-event-id" as sent; none from an older client
    std::string keyId;                   // which API key sent it (see KeyIdOf), never the key
};

// The event as one line of the dump: {"received", "event_id", "key_id", "body": {...}}.
std::string DumpLine(const StoredEvent& event);

// A short, one-way fingerprint of an API key: tells an operator which key sent an event without
// the store holding anything that would let a reader send events.
std::string KeyIdOf(const std::string& apiKey);

enum class AddOutcome {
    Stored,
    AlreadyStored,  // an event of the same id was stored before: the repeat is dropped
    Refused,        // the store cannot hold this body (the server answers 400)
    Failed,         // nothing is known to be stored (the server answers 500; the client retries)
};

// Where the collector keeps the events it accepted. Safe to use from the server's worker
// threads; Add returns only once the event is durable (or known not to be stored).
class EventStore {
public:
    virtual ~EventStore() = default;
    // False when the store could not be opened or set up; Error() then says why.
    virtual bool Ok() const = 0;
    virtual std::string Error() const = 0;
    virtual AddOutcome Add(const StoredEvent& event) = 0;
    // Every stored event, oldest first.
    virtual std::vector<StoredEvent> All() const = 0;
    // Whether the store answers now, for the health check.
    virtual bool Reachable() = 0;
};

}  // namespace AnalyticsCollector

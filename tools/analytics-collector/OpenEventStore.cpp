/*
 * Picks the store class from the prefix of the location.
 */
#include "OpenEventStore.h"

#include "PostgresEventStore.h"
#include "SqliteEventStore.h"

namespace AnalyticsCollector {

bool IsPostgresLocation(const std::string& location) {
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::unique_ptr<EventStore> OpenEventStore(const std::string& location) {
    if (IsPostgresLocation(location))
        return std::make_unique<PostgresEventStore>(location);
    return std::make_unique<SqliteEventStore>(location);
}

}  // namespace AnalyticsCollector

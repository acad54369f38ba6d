#pragma once
#include <memory>
#include <string>

#include "EventStore.h"

namespace AnalyticsCollector {

// The store a location names: a "postgresql://" (or "postgres://") URI is a PostgreSQL
// database, anything else the path of a SQLite file. Check Ok() on what comes back.
std::unique_ptr<EventStore> OpenEventStore(const std::string& location);

bool IsPostgresLocation(const std::string& location);

}  // namespace AnalyticsCollector

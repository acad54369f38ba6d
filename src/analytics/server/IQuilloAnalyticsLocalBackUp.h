#pragma once
#include <optional>

#include "analytics/server/AppEventSend.h"

namespace Quillo::Analytics {

// Where the analytics queue waits between runs.
class IQuilloAnalyticsLocalBackUp {
public:
    virtual ~IQuilloAnalyticsLocalBackUp() = default;
    // The stored queue and event counter; nothing when no queue is stored.
    virtual std::optional<AppEventBacklog> LoadRestoreData() = 0;
    // Replaces the stored queue and counter together; false when they could not be written (the
    // old ones then stay).
    virtual bool SaveRestoreFile(const AppEventBacklog& target) = 0;
};

}  // namespace Quillo::Analytics

#pragma once
#include <optional>

#include "analytics/server/AppEventSend.h"

namespace Quillo::Analytics {

// Where the analytics queue waits between runs.
class IQuilloAnalyticsLocalBackUp {
public:
    virtual ~IQuilloAnalyticsLocalBackUp() = default;
    // The stored queue; nothing when no queue is stored.
    virtual std::optional<AppEventQueue> LoadRestoreData() = 0;
    // Replaces the stored queue; false when it could not be written (the old one then stays).
    virtual bool SaveRestoreFile(const AppEventQueue& target) = 0;
};

}  // namespace Quillo::Analytics

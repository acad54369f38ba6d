#pragma once
#include <functional>
#include <string>

#include "analytics/EventParam.h"

namespace Quillo::Analytics {

// The client of the maker's analytics server, as the event log sees it.
class IQuilloAnalyticsManager {
public:
    virtual ~IQuilloAnalyticsManager() = default;
    // Called once after the configuration has loaded.
    virtual void Initialize() = 0;
    // Loads the configuration resource now, then calls back.
    virtual void LoadConfigImmediately(const std::string& configFileName,
                                       std::function<void()> loadedCallback) = 0;
    // Loads the configuration resource over the coming frames; calls back once it is in place.
    virtual void LoadConfig(const std::string& configFileName,
                            std::function<void()> loadedCallback) = 0;
    // Queues one event. `eventParams` null means "no parameter array" (sent as null).
    virtual void LogEvent(const std::string& eventName, const EventParams* eventParams) = 0;
};

}  // namespace Quillo::Analytics

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IAnalyticsService.h"

namespace Engine {

// A scriptable analytics service for tests and the automation driver: it records every event
// and leaves the dependency check pending until the script completes it.
class FakeAnalyticsService : public IAnalyticsService {
public:
    struct LoggedEvent {
        std::string Name;
        std::vector<AnalyticsParameter> Parameters;
    };

    void CheckAndFixDependenciesAsync(DependencyCallback done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    const AnalyticsApp* DefaultApp() const override { return &app_; }
    void LogEvent(const std::string& eventName,
                  const std::vector<AnalyticsParameter>& parameters) override;

    // Runs the pending dependency callback with `status`; false when none is pending.
    bool CompleteDependencyCheck(AnalyticsDependencyStatus status);
    bool HasPendingDependencyCheck() const { return static_cast<bool>(pendingCheck_); }
    int DependencyCheckCount() const { return checkCount_; }

    std::optional<bool> CollectionEnabled() const { return collectionEnabled_; }
    const std::vector<LoggedEvent>& Events() const { return events_; }

private:
    AnalyticsApp app_{"fake"};
    DependencyCallback pendingCheck_;
    int checkCount_ = 0;
    std::optional<bool> collectionEnabled_;
    std::vector<LoggedEvent> events_;
};

}  // namespace Engine

/*
 * Stores events in memory and holds the dependency callback until the script supplies a status.
 */
#include "platform/services/FakeAnalyticsService.h"

#include <utility>

namespace Engine {

void FakeAnalyticsService::CheckAndFixDependenciesAsync(DependencyCallback done) {
    ++checkCount_;
    // A new check replaces a callback still waiting, which then never runs.
    pendingCheck_ = std::move(done);
}

void FakeAnalyticsService::LogEvent(const std::string& eventName,
                                    const std::vector<AnalyticsParameter>& parameters) {
    events_.push_back({eventName, parameters});
}

bool FakeAnalyticsService::CompleteDependencyCheck(AnalyticsDependencyStatus status) {
    if (!pendingCheck_)
        return false;
    // Emptied before the call, so a callback that starts another check does not have it wiped out.
    DependencyCallback done = std::exchange(pendingCheck_, {});
    done(status);
    return true;
}

}  // namespace Engine

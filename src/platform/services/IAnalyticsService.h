#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// One named value of an analytics-service event: text, a whole number or a fraction.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// The service's application handle; it exists once the service's dependencies are in place.
struct AnalyticsApp {
    std::string Name;
};

enum class AnalyticsDependencyStatus { Available, Unavailable };

// The analytics service of the platform: a dependency check that completes on a worker thread,
// a collection switch, and events with named parameters.
class IAnalyticsService {
public:
    using DependencyCallback = std::function<void(AnalyticsDependencyStatus)>;

    virtual ~IAnalyticsService() = default;

    // Checks (and where it can, fixes) what the service needs; `done` runs once, on a worker
    // thread, with the outcome. It may only set flags or references that the main thread polls.
    virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
    // Safe to call from any thread.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // The default application handle; meaningful once the check reported the dependencies
    // available. The handle lives as long as the service.
    virtual const AnalyticsApp* DefaultApp() const = 0;
    virtual void LogEvent(const std::string& eventName,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Engine

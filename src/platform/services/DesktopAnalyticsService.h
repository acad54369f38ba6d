#pragma once
#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/services/IAnalyticsService.h"
#include "platform/services/JsonLinesFile.h"

namespace Engine {

// The analytics service on a desktop: every event becomes one JSON line
// {"time", "event", "params": {name: value, ...}} appended to a file in the data folder. Its
// dependency is that file: the check reports the service available when the file can be opened
// for appending. A failed append is logged and the event is dropped; play goes on.
class DesktopAnalyticsService : public IAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";
    // kFileName in the persistent data folder, where the desktop program keeps its events.
    static std::filesystem::path DefaultFile();

    explicit DesktopAnalyticsService(std::filesystem::path eventsFile);
    ~DesktopAnalyticsService() override;

    void CheckAndFixDependenciesAsync(DependencyCallback done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    const AnalyticsApp* DefaultApp() const override { return &app_; }
    void LogEvent(const std::string& eventName,
                  const std::vector<AnalyticsParameter>& parameters) override;

    const std::filesystem::path& EventsFile() const { return file_.File(); }

private:
    JsonLinesFile file_;
    AnalyticsApp app_{"desktop"};
    std::atomic<bool> collectionEnabled_ = true;
    std::jthread checker_;
};

}  // namespace Engine

/*
 * Appends analytics events to a JSON lines file and checks on a worker thread that this file can
 * be written. LogEvent does not wait for that check or look at its outcome; only the collection
 * switch holds events back.
 */
#include "platform/services/DesktopAnalyticsService.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/QuickWork.h"

namespace Engine {

std::filesystem::path DesktopAnalyticsService::DefaultFile() {
    return Paths::PersistentData() / kFileName;
}

DesktopAnalyticsService::DesktopAnalyticsService(std::filesystem::path eventsFile)
    : file_(std::move(eventsFile)) {}

// The checker thread holds `this`; joining it here keeps the service alive until it is done.
DesktopAnalyticsService::~DesktopAnalyticsService() = default;

void DesktopAnalyticsService::CheckAndFixDependenciesAsync(DependencyCallback done) {
    // Only one checker exists at a time: a second call blocks here until the earlier check and its
    // callback have finished.
    if (checker_.joinable())
        checker_.join();
    // Begin runs before the thread starts, so the work is registered by the time this method
    // returns; the matching End follows the callback.
    QuickWork::Begin();
    checker_ = std::jthread([this, done = std::move(done)] {
        std::string error;
        const bool writable = file_.EnsureWritable(&error);
        if (!writable)
            Debug::LogError("Analytics service: " + error);
        done(writable ? AnalyticsDependencyStatus::Available
                      : AnalyticsDependencyStatus::Unavailable);
        QuickWork::End();
    });
}

void DesktopAnalyticsService::LogEvent(const std::string& eventName,
                                       const std::vector<AnalyticsParameter>& parameters) {
    // Events logged while collection is off are discarded, not queued for later.
    if (!collectionEnabled_)
        return;
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Each value is stored as the type it holds, so the number 3 is not written as text; a
        // repeated name keeps its last value.
        std::visit([&](const auto& value) { params[parameter.Name] = value; }, parameter.Value);
    }
    Json record = Json::object();
    record["time"] = LocalTimestampNow();
    record["event"] = eventName;
    record["params"] = std::move(params);
    std::string error;
    if (!file_.Append(record, &error)) {
        Debug::LogError("Analytics service: event '" + eventName + "' dropped: " + error);
    }
}

}  // namespace Engine

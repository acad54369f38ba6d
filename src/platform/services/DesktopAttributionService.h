#pragma once
#include <filesystem>

#include "platform/services/IAttributionService.h"
#include "platform/services/JsonLinesFile.h"

namespace Engine {

// The attribution service on a desktop: each tracked event becomes one JSON line
// {"time", "token"} appended to a file in the data folder; a failed append is logged.
class DesktopAttributionService : public IAttributionService {
public:
    static constexpr const char* kFileName = "attribution_events.jsonl";
    // kFileName in the persistent data folder, where the desktop program keeps its events.
    static std::filesystem::path DefaultFile();

    explicit DesktopAttributionService(std::filesystem::path eventsFile)
        : file_(std::move(eventsFile)) {}

    void TrackEvent(const AttributionEvent& event) override;

private:
    JsonLinesFile file_;
};

}  // namespace Engine

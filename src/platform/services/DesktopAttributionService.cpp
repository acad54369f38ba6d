/*
 * Writes attribution tokens with their local time to a file; TrackEvent returns nothing, so the
 * log is the only place where a caller's lost event shows up.
 */
#include "platform/services/DesktopAttributionService.h"

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {

std::filesystem::path DesktopAttributionService::DefaultFile() {
    return Paths::PersistentData() / kFileName;
}

void DesktopAttributionService::TrackEvent(const AttributionEvent& event) {
    Json record = Json::object();
    record["time"] = LocalTimestampNow();
    record["token"] = event.Token;
    std::string error;
    if (!file_.Append(record, &error)) {
        Debug::LogError("Attribution service: event '" + event.Token + "' dropped: " + error);
    }
}

}  // namespace Engine

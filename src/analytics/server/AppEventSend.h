#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/server/AppEventData.h"

namespace Quillo::Analytics {

// What a new record reads from the device when its event is logged.
struct AppEventDevice {
    std::string AppVersion;
    std::string DeviceModel;
    std::string OsVersion;
    std::optional<std::string> VendorIdentifier;
};

// One queued event: its sequence number, the request body built when it was logged, and the
// parameters it was logged with. In the queue file as {"Index", "EventData", "EventParam"}.
struct AppEventSend {
    AppEventSend() = default;
    AppEventSend(int index, std::optional<std::string> userId, std::string pUserId,
                 std::string eventName, const EventParams* eventParams,
                 const AppEventDevice& device);

    int Index = 0;
    AppEventData EventData;
    std::optional<EventParams> EventParam;

    Engine::Json ToJson() const;
    // Nothing when `json` is not a record of this shape.
    static std::optional<AppEventSend> FromJson(const Engine::Json& json);
};

using AppEventQueue = std::vector<AppEventSend>;

// The queue as the file holds it: an array of records in queue order.
Engine::Json QueueToJson(const AppEventQueue& queue);
// Nothing when `json` is not an array of records.
std::optional<AppEventQueue> QueueFromJson(const Engine::Json& json);

}  // namespace Quillo::Analytics

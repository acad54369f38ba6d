#pragma once
#include <cstdint>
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

// One queued event: its sequence number, the request body built when it was logged, the
// parameters it was logged with, and the id it is sent with in "x-event-id", so that a collector
// stores a resend once. In the queue file as {"Index", "EventData", "EventParam", "EventId"};
// records queued by an older game have no "EventId" and are sent without one.
struct AppEventSend {
    AppEventSend() = default;
    AppEventSend(int index, std::optional<std::string> userId, std::string pUserId,
                 std::string eventName, const EventParams* eventParams,
                 const AppEventDevice& device);

    int Index = 0;
    AppEventData EventData;
    std::optional<EventParams> EventParam;
    std::optional<std::string> EventId;

    Engine::Json ToJson() const;
    // Nothing when `json` is not a record of this shape.
    static std::optional<AppEventSend> FromJson(const Engine::Json& json);
};

using AppEventQueue = std::vector<AppEventSend>;

// The queue as an array of records in queue order.
Engine::Json QueueToJson(const AppEventQueue& queue);
// Nothing when `json` is not an array of records.
std::optional<AppEventQueue> QueueFromJson(const Engine::Json& json);

// What the queue file keeps: the queue, and the number the next event id takes, which must
// survive an empty queue so that no id is given twice on the device.
struct AppEventBacklog {
    AppEventQueue Events;
    std::uint64_t NextEventNumber = 0;  // 0: not known (a file written before event ids)
};

// The file's form: {"NextEventNumber": n, "Events": [records]}.
Engine::Json BacklogToJson(const AppEventBacklog& backlog);
// Reads that form, and the bare array of records older games wrote; nothing for anything else.
std::optional<AppEventBacklog> BacklogFromJson(const Engine::Json& json);

// The id of the event numbered `number` on the device `deviceId`: "<device id>:<number>".
std::string MakeEventId(const std::string& deviceId, std::uint64_t number);

}  // namespace Quillo::Analytics

/*
 * Turns queue records and the whole backlog into the JSON of the queue file and back. Writing
 * cannot refuse a record, while reading checks shape, types and ranges and passes a refusal up
 * from record to queue to backlog. A caller therefore gets either everything that was stored or
 * nothing, never a shortened queue.
 */
#include "analytics/server/AppEventSend.h"

#include <cstdint>
#include <limits>

namespace Quillo::Analytics {

AppEventSend::AppEventSend(int index, std::optional<std::string> userId, std::string pUserId,
                           std::string eventName, const EventParams* eventParams,
                           const AppEventDevice& device)
    : Index(index) {
    // A null pointer leaves the parameters unset, which is written as null; an empty array still
    // counts as set. The copy means the caller's array need not outlive this call.
    if (eventParams)
        EventParam = *eventParams;
    EventData.EventName = std::move(eventName);
    EventData.UserId = std::move(userId);
    EventData.PUserId = std::move(pUserId);
    EventData.AppVersion = device.AppVersion;
    EventData.DeviceModel = device.DeviceModel;
    EventData.OsVersion = device.OsVersion;
    EventData.VendorIdentifier = device.VendorIdentifier;
    // Must follow the assignment of EventParam above, because the body takes its own copy of the
    // same parameters.
    EventData.Params = EventParam;
}

Engine::Json AppEventSend::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["Index"] = Index;
    json["EventData"] = EventData.ToJson();
    json["EventParam"] = ParamsToJson(EventParam);
    // Left out rather than written as null: FromJson accepts a missing EventId but refuses one
    // that is present and not a string.
    if (EventId)
        json["EventId"] = *EventId;
    return json;
}

std::optional<AppEventSend> AppEventSend::FromJson(const Engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    const auto index = json.find("Index");
    const auto data = json.find("EventData");
    const auto params = json.find("EventParam");
    const auto eventId = json.find("EventId");
    if (index == json.end() || !index->is_number_integer() || data == json.end())
        return std::nullopt;
    if (eventId != json.end() && !eventId->is_string())
        return std::nullopt;
    const auto number = index->get<std::int64_t>();
    // Checked in 64 bits before the cast to int below: 2147483648 is refused here instead of
    // turning into another number, and so are 0 and negatives.
    if (number < 1 || number > std::numeric_limits<int>::max())
        return std::nullopt;
    AppEventSend record;
    auto eventData = AppEventData::FromJson(*data);
    if (!eventData)
        return std::nullopt;
    // A missing EventParam is allowed and leaves the field unset.
    if (params != json.end() && !ParamsFromJson(*params, record.EventParam))
        return std::nullopt;
    record.Index = static_cast<int>(number);
    record.EventData = std::move(*eventData);
    if (eventId != json.end())
        record.EventId = eventId->get<std::string>();
    return record;
}

Engine::Json QueueToJson(const AppEventQueue& queue) {
    Engine::Json array = Engine::Json::array();
    for (const AppEventSend& record : queue)
        array.push_back(record.ToJson());
    return array;
}

std::optional<AppEventQueue> QueueFromJson(const Engine::Json& json) {
    if (!json.is_array())
        return std::nullopt;
    AppEventQueue queue;
    for (const Engine::Json& item : json) {
        auto record = AppEventSend::FromJson(item);
        // One bad record refuses the whole queue, so the file can be kept aside complete instead
        // of losing that event silently.
        if (!record)
            return std::nullopt;
        queue.push_back(std::move(*record));
    }
    return queue;
}

Engine::Json BacklogToJson(const AppEventBacklog& backlog) {
    Engine::Json json = Engine::Json::object();
    json["NextEventNumber"] = backlog.NextEventNumber;
    json["Events"] = QueueToJson(backlog.Events);
    return json;
}

std::optional<AppEventBacklog> BacklogFromJson(const Engine::Json& json) {
    // The bare array carries no counter, so it gets 0, on which the manager picks a new starting
    // number from the clock.
    if (json.is_array()) {
        auto events = QueueFromJson(json);
        if (!events)
            return std::nullopt;
        return AppEventBacklog{std::move(*events), 0};
    }
    // Exactly two keys: with both looked up below, an additional third key makes the object
    // unreadable.
    if (!json.is_object() || json.size() != 2)
        return std::nullopt;
    const auto next = json.find("NextEventNumber");
    const auto events = json.find("Events");
    if (next == json.end() || !next->is_number_unsigned() || events == json.end())
        return std::nullopt;
    auto queue = QueueFromJson(*events);
    if (!queue)
        return std::nullopt;
    return AppEventBacklog{std::move(*queue), next->get<std::uint64_t>()};
}

std::string MakeEventId(const std::string& deviceId, std::uint64_t number) {
    return deviceId + ":" + std::to_string(number);
}

}  // namespace Quillo::Analytics

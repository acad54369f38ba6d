/*
 * Builds queue records from logged events and converts single records or the whole queue to and
 * from JSON. Reading is all or nothing: a record with a bad part is refused, and one refused
 * record makes the whole queue unreadable. Body and parameter conversion is left to AppEventData
 * and its helpers.
 */
#include "analytics/server/AppEventSend.h"

#include <cstdint>
#include <limits>

namespace Quillo::Analytics {

AppEventSend::AppEventSend(int index, std::optional<std::string> userId, std::string pUserId,
                           std::string eventName, const EventParams* eventParams,
                           const AppEventDevice& device)
    : Index(index) {
    // The list is copied, so the caller's may go away afterwards. A null pointer leaves EventParam
    // empty, which is later written as null.
    if (eventParams)
        EventParam = *eventParams;
    EventData.EventName = std::move(eventName);
    EventData.UserId = std::move(userId);
    EventData.PUserId = std::move(pUserId);
    EventData.AppVersion = device.AppVersion;
    EventData.DeviceModel = device.DeviceModel;
    EventData.OsVersion = device.OsVersion;
    EventData.VendorIdentifier = device.VendorIdentifier;
    // The parameters are held twice, in the body and beside it, so code that changes one copy must
    // change the other.
    EventData.Params = EventParam;
}

Engine::Json AppEventSend::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["Index"] = Index;
    json["EventData"] = EventData.ToJson();
    json["EventParam"] = ParamsToJson(EventParam);
    return json;
}

std::optional<AppEventSend> AppEventSend::FromJson(const Engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    const auto index = json.find("Index");
    const auto data = json.find("EventData");
    const auto params = json.find("EventParam");
    if (index == json.end() || !index->is_number_integer() || data == json.end())
        return std::nullopt;
    // Read as 64 bits so that the range test comes before the narrowing to int: 2147483648 is
    // refused, not wrapped. Zero is refused too, so a default-constructed record does not survive
    // a round trip.
    const auto number = index->get<std::int64_t>();
    if (number < 1 || number > std::numeric_limits<int>::max())
        return std::nullopt;
    AppEventSend record;
    auto eventData = AppEventData::FromJson(*data);
    if (!eventData)
        return std::nullopt;
    // A record without the "EventParam" key is accepted and counts as having no parameters; a key
    // with a malformed value is not.
    if (params != json.end() && !ParamsFromJson(*params, record.EventParam))
        return std::nullopt;
    record.Index = static_cast<int>(number);
    record.EventData = std::move(*eventData);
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
    // An empty array yields an empty queue, which callers can tell apart from nullopt for
    // unreadable input.
    AppEventQueue queue;
    for (const Engine::Json& item : json) {
        auto record = AppEventSend::FromJson(item);
        if (!record)
            return std::nullopt;
        queue.push_back(std::move(*record));
    }
    return queue;
}

}  // namespace Quillo::Analytics

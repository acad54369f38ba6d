/*
 * Converts a request body and its parameter list to JSON and back. Writing keeps absent values as
 * explicit nulls, and reading insists on finding those keys again, so a body that lost a key is
 * refused instead of being filled with defaults. The two parameter functions are also used for the
 * queue records.
 */
#include "analytics/server/AppEventData.h"

namespace Quillo::Analytics {
namespace {

// Only an absent value becomes null; a present but empty text is written as "". Both branches
// build a Json because the conditional operator needs one common type.
Engine::Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Engine::Json(*text) : Engine::Json(nullptr);
}

bool ReadText(const Engine::Json& json, const char* key, std::string& out) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

// A missing key fails, while an explicit null succeeds and clears `out`.
bool ReadTextOrNull(const Engine::Json& json, const char* key, std::optional<std::string>& out) {
    const auto it = json.find(key);
    if (it == json.end())
        return false;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

// An absent list becomes null and an empty list becomes [], so the difference survives a round
// trip.
Engine::Json ParamsToJson(const std::optional<EventParams>& params) {
    if (!params)
        return nullptr;
    Engine::Json array = Engine::Json::array();
    for (const EventParam& param : *params)
        array.push_back(param.ToJson());
    return array;
}

bool ParamsFromJson(const Engine::Json& json, std::optional<EventParams>& params) {
    if (json.is_null()) {
        params.reset();
        return true;
    }
    if (!json.is_array())
        return false;
    // Items are collected in a local list, so if the second of three is malformed, `params` keeps
    // its earlier content.
    EventParams read;
    for (const Engine::Json& item : json) {
        auto param = EventParam::FromJson(item);
        if (!param)
            return false;
        read.push_back(std::move(*param));
    }
    params = std::move(read);
    return true;
}

Engine::Json AppEventData::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["ev_name"] = EventName;
    json["user_id"] = TextOrNull(UserId);
    json["p_user_id"] = PUserId;
    json["app_version"] = AppVersion;
    json["device_model"] = DeviceModel;
    json["os_version"] = OsVersion;
    json["vendor_identifier"] = TextOrNull(VendorIdentifier);
    json["params"] = ParamsToJson(Params);
    return json;
}

std::optional<AppEventData> AppEventData::FromJson(const Engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    AppEventData data;
    const auto params = json.find("params");
    // The && chain stops at the first failure, and the end() test must come before *params, which
    // may not be dereferenced when the key is missing. Keys not named here are ignored.
    const bool read = ReadText(json, "ev_name", data.EventName) &&
                      ReadTextOrNull(json, "user_id", data.UserId) &&
                      ReadText(json, "p_user_id", data.PUserId) &&
                      ReadText(json, "app_version", data.AppVersion) &&
                      ReadText(json, "device_model", data.DeviceModel) &&
                      ReadText(json, "os_version", data.OsVersion) &&
                      ReadTextOrNull(json, "vendor_identifier", data.VendorIdentifier) &&
                      params != json.end() && ParamsFromJson(*params, data.Params);
    if (!read)
        return std::nullopt;
    return data;
}

}  // namespace Quillo::Analytics

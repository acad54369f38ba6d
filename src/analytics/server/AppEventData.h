#pragma once
#include <optional>
#include <string>

#include "analytics/EventParam.h"
#include "platform/Json.h"

namespace Quillo::Analytics {

// The body of one request to the analytics server. Its keys are fixed and written in this order,
// absent values as null.
struct AppEventData {
    std::string EventName;                        // "ev_name"
    std::optional<std::string> UserId;            // "user_id"; null for "registered"
    std::string PUserId;                          // "p_user_id": the device's unique identifier
    std::string AppVersion;                       // "app_version"
    std::string DeviceModel;                      // "device_model": the runtime platform's name
    std::string OsVersion;                        // "os_version"
    std::optional<std::string> VendorIdentifier;  // "vendor_identifier": the app-set id
    std::optional<EventParams> Params;            // "params": null when logged without an array

    Engine::Json ToJson() const;
    // Nothing when `json` is not a body of this shape.
    static std::optional<AppEventData> FromJson(const Engine::Json& json);
};

// A parameter array as the server and the queue file hold it; null for nothing.
Engine::Json ParamsToJson(const std::optional<EventParams>& params);
// Nothing when `json` is neither null nor an array of parameters; `params` is set on success.
bool ParamsFromJson(const Engine::Json& json, std::optional<EventParams>& params);

}  // namespace Quillo::Analytics

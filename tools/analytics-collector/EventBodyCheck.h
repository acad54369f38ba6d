#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace AnalyticsCollector {

// What is wrong with a request body, or nothing when it is one event as the game sends it: a JSON
// object with exactly the keys "ev_name", "user_id", "p_user_id", "app_version", "device_model",
// "os_version", "vendor_identifier" and "params", each of its type ("params" null or an array of
// {"key", "string_value", "numeric_value"} objects).
std::optional<std::string> FindEventBodyProblem(std::string_view body);

}  // namespace AnalyticsCollector

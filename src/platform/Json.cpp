/*
 * Converts between Json values and text, reporting parse failures as nullopt instead of an
 * exception.
 */
#include "platform/Json.h"

namespace Engine {

std::string ToJsonText(const Json& value, JsonStyle style) {
    // An indent of -1 gives a single line; invalid UTF-8 is replaced rather than throwing.
    return value.dump(style == JsonStyle::Pretty ? 4 : -1, ' ', false,
                      nlohmann::json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Engine

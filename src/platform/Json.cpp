/*
 * Turns Json values into text and text back into values. ParseJson first scans the raw text for
 * nesting depth, and only then runs the parser, whose exceptions become nullopt and a message.
 */
#include "platform/Json.h"

namespace Engine {

std::string ToJsonText(const Json& value, JsonStyle style) {
    // Invalid UTF-8 in a string comes out as the replacement character, where the default handler
    // would throw.
    return value.dump(style == JsonStyle::Pretty ? 4 : -1, ' ', false,
                      nlohmann::json::error_handler_t::replace);
}

namespace {

// Counts the brackets outside strings; the parser itself judges whether they match.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 65th bracket open at once ends the scan.
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (NestsDeeperThan(text, kMaxJsonDepth)) {
        if (error)
            *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Engine

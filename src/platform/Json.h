#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Ordered keys: records serialise their fields in declaration order.
using Json = nlohmann::ordered_json;

enum class JsonStyle { Compact, Pretty };

// The serialiser's text form: compact, or pretty with four-space indents. Integral doubles keep
// their decimal point (35.0), which is what the records we store and send expect.
std::string ToJsonText(const Json& value, JsonStyle style = JsonStyle::Compact);

// The deepest nesting of arrays and objects ParseJson takes. Copying and freeing a tree recurse
// once a level, so a reply nested a million deep would end the program; none of our records
// comes near this.
inline constexpr int kMaxJsonDepth = 64;

// Parses text; nullopt (and the parser's message in `error`) for anything that is not JSON or
// nests deeper than kMaxJsonDepth.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Reads a field into `out` when present with a compatible type; leaves `out` alone otherwise.
// Returns false only when the field exists with a type that does not fit.
template <class T>
bool ReadField(const Json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    try {
        out = it->template get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace Engine

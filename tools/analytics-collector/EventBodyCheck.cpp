/*
 * Decides whether a text is one well-formed event and, if not, says what is wrong and where. Two
 * tables list the expected keys with their kinds; CheckObject walks a table and hands each value
 * to CheckValue, which calls CheckObject again for the elements of a params array. The path in
 * `where` grows on the way down, giving messages such as "body.params[1].key must be a string".
 * The first problem found ends the check.
 */
#include "EventBodyCheck.h"

#include <array>
#include <nlohmann/json.hpp>

namespace AnalyticsCollector {
namespace {

using Json = nlohmann::json;

// The OrNull kinds allow a null value, but the key itself must still be present.
enum class Kind { Text, TextOrNull, NumberOrNull, ParamsOrNull };

struct Field {
    const char* key;
    Kind kind;
};

constexpr std::array kEventFields{
    Field{"ev_name", Kind::Text},
    Field{"user_id", Kind::TextOrNull},
    Field{"p_user_id", Kind::Text},
    Field{"app_version", Kind::Text},
    Field{"device_model", Kind::Text},
    Field{"os_version", Kind::Text},
    Field{"vendor_identifier", Kind::TextOrNull},
    Field{"params", Kind::ParamsOrNull},
};

constexpr std::array kParamFields{
    Field{"key", Kind::Text},
    Field{"string_value", Kind::TextOrNull},
    Field{"numeric_value", Kind::NumberOrNull},
};

// Declared ahead because CheckValue and CheckObject call each other.
std::optional<std::string> CheckObject(const Json& object, const auto& fields,
                                       const std::string& where);

std::optional<std::string> CheckValue(const Json& value, Kind kind, const std::string& where) {
    switch (kind) {
        case Kind::Text:
            if (value.is_string())
                return std::nullopt;
            return where + " must be a string";
        case Kind::TextOrNull:
            if (value.is_string() || value.is_null())
                return std::nullopt;
            return where + " must be a string or null";
        case Kind::NumberOrNull:
            if (value.is_number() || value.is_null())
                return std::nullopt;
            return where + " must be a number or null";
        case Kind::ParamsOrNull:
            if (value.is_null())
                return std::nullopt;
            if (!value.is_array())
                return where + " must be an array or null";
            // An empty array passes, as there is no element to refuse.
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (auto problem = CheckObject(value[i], kParamFields,
                                               where + "[" + std::to_string(i) + "]")) {
                    return problem;
                }
            }
            return std::nullopt;
    }
    // Reached only by a Kind without a case above, so a kind added to the enum alone refuses
    // events instead of passing them.
    return where + " has an unknown kind";
}

std::optional<std::string> CheckObject(const Json& object, const auto& fields,
                                       const std::string& where) {
    if (!object.is_object())
        return where + " must be an object";
    for (const Field& field : fields) {
        auto it = object.find(field.key);
        if (it == object.end())
            return where + " lacks \"" + field.key + "\"";
        if (auto problem = CheckValue(*it, field.kind, where + "." + field.key))
            return problem;
    }
    // Each key of the table was found above, so a different size can only mean extra keys: nine
    // keys against the eight event fields fail here.
    if (object.size() != fields.size())
        return where + " has keys beyond the expected ones";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindEventBodyProblem(std::string_view body) {
    Json json;
    try {
        json = Json::parse(body.begin(), body.end());
    } catch (const Json::exception& error) {
        return std::string("not JSON: ") + error.what();
    }
    if (auto problem = CheckObject(json, kEventFields, "body"))
        return problem;
    // Must follow CheckObject, which has established that "ev_name" exists and is a string; get()
    // would throw on another type.
    if (json["ev_name"].get<std::string>().empty())
        return std::string("body.ev_name is empty");
    return std::nullopt;
}

}  // namespace AnalyticsCollector

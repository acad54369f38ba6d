/*
 * Builds the named values attached to analytics events and converts them to and from JSON. The
 * constructors sort a value into text or number by its type, and fractions pass through Round on
 * the way in, so that sending them later needs no further care.
 */
#include "analytics/EventParam.h"

#include <cmath>

namespace Quillo::Analytics {

// Stored without rounding, since a double holds every 32-bit int exactly.
EventParam::EventParam(std::string key, int value)
    : Key(std::move(key)), NumericValue(static_cast<double>(value)) {}

EventParam::EventParam(std::string key, std::string value)
    : Key(std::move(key)), StringValue(std::move(value)) {}

// Catches null here, because building a std::string from a null pointer is undefined.
EventParam::EventParam(std::string key, const char* value)
    : Key(std::move(key)), StringValue(value ? std::string(value) : std::string("Null")) {}

EventParam::EventParam(std::string key, float value) : Key(std::move(key)) {
    SetFloatValue(value);
}

EventParam::EventParam(std::string key, double value) : Key(std::move(key)) {
    SetDoubleValue(value);
}

void EventParam::SetFloatValue(float value) {
    // Widening 0.1f gives 0.100000001490116; the rounding to six places brings back 0.1.
    SetDoubleValue(static_cast<double>(value));
}

void EventParam::SetDoubleValue(double value) {
    NumericValue = Round(value);
}

// For example, 1.2345678 is scaled to 1234567.8, rounded to 1234568 and returned as 1.234568.
// Infinities and NaN come back unchanged.
double EventParam::Round(double value) {
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, DecimalPlaceLimit);
    const double scaled = value * scale;
    // From 2^53 on every double is whole: there is nothing left to round, and scaling back
    // would only add error (or overflow to infinity).
    constexpr double kWholeFrom = 9007199254740992.0;
    // Also covers a product that overflowed: 1e305 scales to infinity and is returned as it was.
    if (std::fabs(scaled) >= kWholeFrom)
        return value;
    return std::nearbyint(scaled) / scale;  // the default rounding mode rounds halves to even
}

Engine::Json EventParam::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["key"] = Key;
    json["string_value"] = StringValue ? Engine::Json(*StringValue) : Engine::Json(nullptr);
    json["numeric_value"] = NumericValue ? Engine::Json(*NumericValue) : Engine::Json(nullptr);
    return json;
}

// Only a missing or non-text key rejects the object. A value of the wrong type is skipped and
// stays absent, and a number is taken as it stands, without rounding.
std::optional<EventParam> EventParam::FromJson(const Engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    EventParam param;
    auto key = json.find("key");
    if (key == json.end() || !key->is_string())
        return std::nullopt;
    param.Key = key->get<std::string>();
    if (auto text = json.find("string_value"); text != json.end() && text->is_string()) {
        param.StringValue = text->get<std::string>();
    }
    if (auto number = json.find("numeric_value"); number != json.end() && number->is_number()) {
        param.NumericValue = number->get<double>();
    }
    return param;
}

}  // namespace Quillo::Analytics

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace Quillo::Analytics {

// One named value of an analytics event: text or a number, never both. Fractions are kept to
// six decimal places (halves to even), so a float 0.1 is sent as 0.1.
class EventParam {
public:
    static constexpr int DecimalPlaceLimit = 6;

    EventParam() = default;
    EventParam(std::string key, int value);
    EventParam(std::string key, std::string value);
    EventParam(std::string key, const char* value);  // null: the text "Null"
    EventParam(std::string key, float value);
    EventParam(std::string key, double value);

    void SetFloatValue(float value);
    void SetDoubleValue(double value);

    std::string Key;
    std::optional<std::string> StringValue;
    std::optional<double> NumericValue;

    // {"key", "string_value", "numeric_value"} in that order, absent values as null.
    Engine::Json ToJson() const;
    static std::optional<EventParam> FromJson(const Engine::Json& json);

    // The value rounded to six decimal places, halves to even.
    static double Round(double value);
};

using EventParams = std::vector<EventParam>;

}  // namespace Quillo::Analytics

/*
 * Holds three sets of values: defaults, fetched and active. Fetched values stay invisible to the
 * reads until Activate moves them over. A typed read tries the active value first, then the
 * default, then gives zero or an empty text; numbers go through a converter that returns nothing
 * when the value does not fit the asked type.
 */
#include "platform/services/RemoteConfigValues.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Log.h"

namespace Engine {
namespace {

std::optional<double> AsDouble(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    // Booleans read as 1 or 0, and through AsDouble this holds for AsLong too.
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        double parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be consumed: "2.5" is accepted, "2.5s" is not.
        if (error == std::errc() && end == text.data() + text.size())
            return parsed;
    }
    return std::nullopt;
}

std::optional<std::int64_t> AsLong(const Json& value) {
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size())
            return parsed;
    }
    // What is not a whole number goes through double and loses its fraction toward zero: the text
    // "2.7" stops the integer parse at the point, parses here as 2.7 and gives 2.
    const std::optional<double> fraction = AsDouble(value);
    constexpr double kLimit = 9.2e18;  // inside the 64-bit range, so the conversion is defined
    if (fraction && std::isfinite(*fraction) && std::fabs(*fraction) < kLimit) {
        return static_cast<std::int64_t>(*fraction);
    }
    return std::nullopt;
}

std::string AsString(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return ToJsonText(value);
}

template <class T, class Convert>
T Read(const std::string& key, const Json* active, const Json* fallback, Convert convert) {
    // An active value that does not convert is logged before the default is tried: active "abc"
    // with default 5 warns and returns 5. A default that does not convert gives zero without a
    // warning.
    if (active) {
        if (auto value = convert(*active))
            return *value;
        Debug::LogWarning("Remote config: the value of '" + key + "' (" + ToJsonText(*active) +
                          ") is not a number; using its default");
    }
    if (fallback) {
        if (auto value = convert(*fallback))
            return *value;
    }
    return T{};
}

}  // namespace

void RemoteConfigValues::Activate() {
    // Without a fetched object the active values stay as they are. Clearing fetched_ afterwards
    // makes a second call do nothing until the next SetFetched.
    if (!fetched_.is_object())
        return;
    active_ = std::move(fetched_);
    fetched_ = nullptr;
}

std::size_t RemoteConfigValues::Count() const {
    std::size_t count = active_.size();
    // A key present in both sets counts once: active keys a and b with defaults b and c make 3.
    for (const auto& [key, value] : defaults_.items()) {
        if (!active_.contains(key))
            ++count;
    }
    return count;
}

const Json* RemoteConfigValues::Active(const std::string& key) const {
    auto it = active_.find(key);
    // A JSON null is treated like an absent key, so the read moves on to the default.
    return it == active_.end() || it->is_null() ? nullptr : &*it;
}

const Json* RemoteConfigValues::Default(const std::string& key) const {
    auto it = defaults_.find(key);
    return it == defaults_.end() || it->is_null() ? nullptr : &*it;
}

std::int64_t RemoteConfigValues::GetLong(const std::string& key) const {
    return Read<std::int64_t>(key, Active(key), Default(key), AsLong);
}

double RemoteConfigValues::GetDouble(const std::string& key) const {
    return Read<double>(key, Active(key), Default(key), AsDouble);
}

std::string RemoteConfigValues::GetString(const std::string& key) const {
    if (const Json* value = Active(key))
        return AsString(*value);
    if (const Json* value = Default(key))
        return AsString(*value);
    return {};
}

}  // namespace Engine

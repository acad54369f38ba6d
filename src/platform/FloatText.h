#pragma once
#include <charconv>
#include <concepts>
#include <string>
#include <type_traits>

namespace Engine {

// How a number reaches a log line or a text on screen: the general format with at most 7
// significant digits for a float and 15 for a double, trailing zeros dropped ("0.5", "1", "0.92"
// for 0.9f + 0.02f, "0.05" for 0.049999997f). Stored values keep every digit instead: the stores
// write the form that reads back exactly.
template <std::floating_point Number>
std::string FloatText(Number value) {
    constexpr int kDigits = std::is_same_v<Number, float> ? 7 : 15;
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kDigits);
    return std::string(buffer, result.ptr);
}

}  // namespace Engine

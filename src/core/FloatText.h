#pragma once
#include <charconv>
#include <string>

namespace PuzzleGame::Gameplay {

// The shortest text that reads back as the same float ("90", "0.92"), as our log lines show
// numbers.
inline std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace PuzzleGame::Gameplay

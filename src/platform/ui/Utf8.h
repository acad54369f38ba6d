#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

// Code points of UTF-8 text; broken sequences read as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
// The text without its last code point.
std::string DropLastCodePoint(std::string_view text);

}  // namespace Engine::UI

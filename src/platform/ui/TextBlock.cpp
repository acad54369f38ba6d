/*
 * Splits label text into plain and sprite runs in one pass from left to right. Plain characters
 * gather in a buffer that is flushed at each recognised tag and at the end, so no plain run is
 * empty and no two stand side by side.
 */
#include "platform/ui/TextBlock.h"

#include <cctype>
#include <string_view>

namespace Engine::UI {
namespace {

// The sprite index of a tag starting at `at`, and the tag's length; -1 when it is no tag.
int ParseSpriteTag(std::string_view text, std::size_t at, std::size_t& length) {
    constexpr std::string_view opening = "<sprite=";
    if (text.substr(at, opening.size()) != opening)
        return -1;
    std::size_t cursor = at + opening.size();
    int value = 0;
    std::size_t digits = 0;
    // Six digits at most keep the value well within an int; a seventh would sit where '>' is due,
    // and the tag would stay text.
    while (cursor < text.size() && std::isdigit(static_cast<unsigned char>(text[cursor])) &&
           digits < 6) {
        value = value * 10 + (text[cursor] - '0');
        ++cursor;
        ++digits;
    }
    if (digits == 0 || cursor >= text.size() || text[cursor] != '>')
        return -1;
    // For "<sprite=12>" this is 8 + 2 + 1 = 11.
    length = cursor + 1 - at;
    return value;
}

}  // namespace

std::vector<TextRun> ParseTextMarkup(const std::string& text) {
    std::vector<TextRun> runs;
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const int sprite = text[i] == '<' ? ParseSpriteTag(text, i, length) : -1;
        if (sprite < 0) {
            plain.push_back(text[i]);
            ++i;
            continue;
        }
        if (!plain.empty())
            runs.push_back({std::move(plain), -1});
        // A moved-from string has no specified content, so it is emptied before reuse.
        plain.clear();
        runs.push_back({{}, sprite});
        i += length;
    }
    if (!plain.empty())
        runs.push_back({std::move(plain), -1});
    return runs;
}

}  // namespace Engine::UI

/*
 * Follows text from markup to runs and from runs to placed lines, then checks how blocks and lines
 * are aligned in a rectangle. Lay joins parsing and layout with the made-up font of FixedMetrics,
 * whose round widths let the expected numbers be added up by hand. Lines turns a layout back into
 * strings, so a test can compare where lines break apart from where items stand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextBlock.h"
#include "platform/ui/TextLayout.h"

namespace {

using namespace Engine::UI;

// A font where every character is 10 wide, the space 5, "W" 20; the pair "AV" kerns by -3;
// "#" is missing. Lines are 30 tall; sprite 1 is twice as wide as tall, sprite 2 does not exist.
class FixedMetrics : public IGlyphMetrics {
public:
    float LineHeight() override { return 30; }
    // A negative advance means that the font lacks the character; the layout then drops it. Zero
    // would not say the same, as it is a possible width.
    float Advance(char32_t code) override {
        return code == U'#' ? -1.0f : code == U' ' ? 5.0f : code == U'W' ? 20.0f : 10.0f;
    }
    float Kerning(char32_t previous, char32_t next) override {
        return previous == U'A' && next == U'V' ? -3.0f : 0.0f;
    }
    // An aspect of 0 means that there is no such sprite, and the layout leaves it out.
    float SpriteAspect(int sprite) override { return sprite == 1 ? 2.0f : 0.0f; }
};

// A sprite appears as its number in brackets. Characters are cut down to one byte, so the texts
// given to it must be ASCII.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const PlacedLine& line : layout.lines) {
        std::string text;
        for (const PlacedItem& item : line.items)
            text += item.IsSprite() ? std::string("[") + std::to_string(item.sprite) + "]"
                                    : std::string(1, static_cast<char>(item.code));
        lines.push_back(text);
    }
    return lines;
}

// A wrap of 0 means no limit: lines then end only at written line breaks.
TextLayout Lay(const std::string& text, float wrap = 0) {
    FixedMetrics metrics;
    return LayOutText(ParseTextMarkup(text), metrics, wrap);
}

struct WrapCase {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
    std::vector<float> widths;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

// "ab cd ef gh" at 60 shows the rule: "ab cd" takes 20 + 5 + 20 = 45, and " ef" would bring it to
// 70, so the line ends at the second space. Widths can be compared exactly because they are small
// whole numbers.
TEST_P(TextWrapTest, BreaksAtTheLastSpaceThatKeepsTheLineInside) {
    const WrapCase& c = GetParam();
    const TextLayout layout = Lay(c.text, c.wrap);
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
    std::vector<float> widths;
    for (const PlacedLine& line : layout.lines)
        widths.push_back(line.width);
    EXPECT_EQ(widths, c.widths) << c.text;
}

// A space before a written line break stays among the line's items, though it adds no width,
// whereas spaces at a wrap vanish. Empty text still yields one line, of width 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(WrapCase{"abc def", 0, {"abc def"}, {65}},
                      WrapCase{"abc def", 60, {"abc", "def"}, {30, 30}},
                      WrapCase{"ab cd ef gh", 60, {"ab cd", "ef gh"}, {45, 45}},
                      // A word longer than the line stays whole on its own line.
                      WrapCase{"a abcdefgh b", 50, {"a", "abcdefgh", "b"}, {10, 80, 10}},
                      // Spaces at a break are dropped and count for no width at a line's end.
                      WrapCase{"ab   cd", 40, {"ab", "cd"}, {20, 20}},
                      WrapCase{"ab \nc", 0, {"ab ", "c"}, {20, 10}},
                      WrapCase{"one\n\ntwo", 0, {"one", "", "two"}, {30, 0, 30}},
                      WrapCase{"", 0, {""}, {0}}));

TEST(TextLayout, KernsWithinALineAndDropsWhatTheFontLacks) {
    const TextLayout layout = Lay("AV#A");
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"AVA"}));
    EXPECT_FLOAT_EQ(layout.lines[0].items[1].x, 7);  // 10 - 3
    // Three characters of 10 less one kern of 3; the missing "#" leaves no gap.
    EXPECT_FLOAT_EQ(layout.lines[0].width, 27);
    // No kerning across a break: the next line starts at its left edge.
    const TextLayout wrapped = Lay("A VA", 15);
    // "VA" is 20 wide and exceeds the limit of 15, but has no space to break at.
    ASSERT_EQ(Lines(wrapped), (std::vector<std::string>{"A", "VA"}));
    EXPECT_FLOAT_EQ(wrapped.lines[1].items[0].x, 0);
}

TEST(TextLayout, InlineSpritesStandAtTheLineHeightAndTakeTheirAspect) {
    const TextLayout layout = Lay("x<sprite=1><sprite=2>y");
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"x[1]y"}));
    // The sprite's height is a share of the line height of 30, and its aspect of 2 doubles that
    // into the width. Sprite 2 takes no room, so "y" follows sprite 1 directly.
    const float spriteWidth = 30 * kInlineSpriteHeight * 2;
    EXPECT_FLOAT_EQ(layout.lines[0].items[1].width, spriteWidth);
    EXPECT_FLOAT_EQ(layout.lines[0].items[2].x, 10 + spriteWidth);
    EXPECT_FLOAT_EQ(layout.Widest(), 20 + spriteWidth);
    EXPECT_FLOAT_EQ(layout.Height(1.0f), 30);
    // The first line counts its plain height and the two after it 30 * 1.5 = 45 each, 120 in all.
    // Spacing therefore does not alter a single line.
    EXPECT_FLOAT_EQ(Lay("a\nb\nc").Height(1.5f), 30 + 2 * 45);
}

TEST(TextLayout, AlignsBlocksAndLinesInTheRectangle) {
    const Engine::Rect rect{0, 0, 200, 100};
    // Here y grows upwards, so the top edge is 100. A block of 40 in the middle has its top at
    // (100 + 40) / 2 = 70, and one at the bottom at 40.
    EXPECT_FLOAT_EQ(AlignedBlockTop(TextAnchor::UpperLeft, rect, 40), 100);
    EXPECT_FLOAT_EQ(AlignedBlockTop(TextAnchor::MiddleRight, rect, 40), 70);
    EXPECT_FLOAT_EQ(AlignedBlockTop(TextAnchor::LowerCenter, rect, 40), 40);
    EXPECT_FLOAT_EQ(AlignedLineLeft(TextAnchor::UpperLeft, rect, 50), 0);
    EXPECT_FLOAT_EQ(AlignedLineLeft(TextAnchor::MiddleCenter, rect, 50), 75);
    EXPECT_FLOAT_EQ(AlignedLineLeft(TextAnchor::LowerRight, rect, 50), 150);
}

struct MarkupCase {
    const char* text;
    std::vector<TextRun> runs;
};

class TextMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

// A run with sprite -1 is text. A tag becomes a sprite when it is closed and holds plain digits;
// otherwise its characters stay in the text run. An empty string gives no runs at all.
TEST_P(TextMarkupTest, SplitsAtSpriteTagsAndKeepsAnythingElseAsText) {
    EXPECT_EQ(ParseTextMarkup(GetParam().text), GetParam().runs) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextMarkupTest,
    ::testing::Values(MarkupCase{"plain", {{"plain", -1}}},
                      MarkupCase{"<sprite=1><sprite=1>", {{"", 1}, {"", 1}}},
                      MarkupCase{"x<sprite=12>y", {{"x", -1}, {"", 12}, {"y", -1}}},
                      MarkupCase{"<sprite=>", {{"<sprite=>", -1}}},
                      MarkupCase{"<sprite=4", {{"<sprite=4", -1}}},
                      MarkupCase{"<sprite=-1>", {{"<sprite=-1>", -1}}},
                      MarkupCase{"<b>x</b>", {{"<b>x</b>", -1}}}, MarkupCase{"", {}}));

}  // namespace

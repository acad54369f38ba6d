/*
 * Breaks runs of characters and inline sprites into lines, and finds where a block and its lines
 * sit in a rectangle. LayOutText feeds items one by one to a LineBuilder, which keeps a running
 * pen, wraps at spaces and measures each line as it is closed. Item positions count from the start
 * of their line; alignment is worked out separately, from sizes the caller passes in.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace Engine::UI {
namespace {

// Searches backwards so that trailing spaces do not shift centred or right-aligned text. An empty
// line, or one of spaces only, measures 0.
void MeasureWidth(PlacedLine& line) {
    line.width = 0;
    for (auto it = line.items.rbegin(); it != line.items.rend(); ++it) {
        if (it->IsSpace())
            continue;
        line.width = it->x + it->width;
        return;
    }
}

// Fills lines greedily, remembering the pen so that kerning applies only within a line.
class LineBuilder {
public:
    LineBuilder(TextLayout& layout, float wrapWidth) : layout_(layout), wrapWidth_(wrapWidth) {
        // The first line exists from the start, so back() is valid in every method and an empty
        // text still yields one empty line.
        layout_.lines.emplace_back();
    }

    void Place(PlacedItem item, float kerning) {
        PlacedLine* line = &layout_.lines.back();
        item.x = pen_ + (line->items.empty() ? 0 : kerning);
        // A space may overhang the limit; the break waits for the next visible item.
        if (wrapWidth_ > 0 && !item.IsSpace() && item.x + item.width > wrapWidth_)
            line = BreakAtLastSpace(item);
        pen_ = item.x + item.width;
        line->items.push_back(item);
    }

    void NewLine() {
        Finish();
        layout_.lines.emplace_back();
        pen_ = 0;
    }

    void Finish() { MeasureWidth(layout_.lines.back()); }

private:
    // Moves the word being written (the items after the line's last space) to a new line; the
    // item joins it there. Without a space the line goes on.
    PlacedLine* BreakAtLastSpace(PlacedItem& item) {
        PlacedLine& line = layout_.lines.back();
        const auto space = std::find_if(line.items.rbegin(), line.items.rend(),
                                        [](const PlacedItem& i) { return i.IsSpace(); });
        if (space == line.items.rend())
            return &line;
        // A reverse iterator's base() points one past the element it names, so this range starts
        // just after the space. It is empty when the space was the last item.
        std::vector<PlacedItem> word(space.base(), line.items.end());
        auto firstSpace = space.base() - 1;
        // Widens the cut to the whole run of spaces before the word.
        while (firstSpace != line.items.begin() && (firstSpace - 1)->IsSpace())
            --firstSpace;
        line.items.erase(firstSpace, line.items.end());
        // Measured here because Finish only sees the last line, and this one is about to stop
        // being that.
        MeasureWidth(line);
        // The new line starts at 0: if the word began at 50, its items and the new one all move
        // left by 50. Place then sets the pen from the shifted item.
        const float shift = word.empty() ? item.x : word.front().x;
        for (PlacedItem& moved : word)
            moved.x -= shift;
        item.x -= shift;
        layout_.lines.push_back({std::move(word), 0});
        // The push may have reallocated the lines, so the old reference must not be used any more.
        return &layout_.lines.back();
    }

    TextLayout& layout_;
    float wrapWidth_;
    float pen_ = 0;
};

}  // namespace

float TextLayout::Widest() const {
    float widest = 0;
    for (const PlacedLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

float TextLayout::Height(float lineSpacing) const {
    if (lines.empty())
        return 0;
    // Spacing stretches the steps between lines, not the last line: 3 lines of 20 at spacing 1.5
    // give 20 * (1 + 2 * 1.5) = 80.
    return lineHeight * (1 + static_cast<float>(lines.size() - 1) * lineSpacing);
}

TextLayout LayOutText(const std::vector<TextRun>& runs, IGlyphMetrics& metrics, float wrapWidth) {
    TextLayout layout;
    layout.lineHeight = metrics.LineHeight();
    LineBuilder builder(layout, wrapWidth);
    char32_t previous = 0;
    for (const TextRun& run : runs) {
        if (run.IsSprite()) {
            const float aspect = metrics.SpriteAspect(run.sprite);
            if (aspect > 0)
                builder.Place({0, run.sprite, 0, layout.lineHeight * kInlineSpriteHeight * aspect},
                              0);
            previous = 0;
            continue;
        }
        for (char32_t code : DecodeUtf8(run.text)) {
            if (code == U'\n') {
                builder.NewLine();
                previous = 0;
                continue;
            }
            const float advance = metrics.Advance(code);
            // The skipped character leaves `previous` alone, so its neighbours are kerned as a
            // pair.
            if (advance < 0)
                continue;
            builder.Place({code, -1, 0, advance}, previous ? metrics.Kerning(previous, code) : 0);
            previous = code;
        }
    }
    builder.Finish();
    return layout;
}

float AlignedBlockTop(TextAnchor alignment, const Rect& rect, float blockHeight) {
    // Depends on the order of TextAnchor, three per row from the top: MiddleRight is 5, so 5 / 3 =
    // 1 gives the middle row and 5 % 3 = 2 the right column.
    switch (static_cast<int>(alignment) / 3) {
        case 0:
            return rect.y + rect.height;
        case 1:
            return rect.y + (rect.height + blockHeight) * 0.5f;
        default:
            return rect.y + blockHeight;
    }
}

float AlignedLineLeft(TextAnchor alignment, const Rect& rect, float lineWidth) {
    switch (static_cast<int>(alignment) % 3) {
        case 0:
            return rect.x;
        case 1:
            return rect.x + (rect.width - lineWidth) * 0.5f;
        default:
            return rect.x + rect.width - lineWidth;
    }
}

}  // namespace Engine::UI

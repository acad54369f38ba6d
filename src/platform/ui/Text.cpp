/*
 * Holds a label's string and style and turns them into a draw command. The setters end in SetText
 * or SetStyle, which drop the cached block only on a real change; the next Populate or Runs then
 * parses the markup again. Commands share the block by pointer, and a change builds a new block
 * instead of editing the old one, so commands already issued keep their text.
 */
#include "platform/ui/Text.h"

namespace Engine::UI {

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    ChangeStyle([&](TextStyle& s) { s.fontSize = size; });
}

void Text::SetBold(bool bold) {
    ChangeStyle([&](TextStyle& s) { s.bold = bold; });
}

void Text::SetAlignment(TextAnchor alignment) {
    ChangeStyle([&](TextStyle& s) { s.alignment = alignment; });
}

void Text::SetWrap(bool wrap) {
    ChangeStyle([&](TextStyle& s) { s.wrap = wrap; });
}

void Text::SetShrinkToFit(bool shrink) {
    ChangeStyle([&](TextStyle& s) { s.shrinkToFit = shrink; });
}

void Text::SetOutline(float width, Color color) {
    ChangeStyle([&](TextStyle& s) {
        s.outlineWidth = width;
        s.outlineColor = color;
    });
}

void Text::SetShadow(Vec2 offset, Color color) {
    ChangeStyle([&](TextStyle& s) {
        s.shadowOffset = offset;
        s.shadowColor = color;
    });
}

void Text::SetSpritePrefix(std::string prefix) {
    ChangeStyle([&](TextStyle& s) { s.spritePrefix = std::move(prefix); });
}

const TextBlock& Text::Block() const {
    if (!block_)
        block_ = std::make_shared<const TextBlock>(TextBlock{ParseTextMarkup(text_), style_});
    return *block_;
}

void Text::Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const {
    const Color color = DrawColor(groupAlpha);
    // An invisible or empty label adds no command and leaves its markup unparsed.
    if (color.a <= 0 || text_.empty())
        return;
    // Called for its side effect: block_ may be null after a change and is handed to the command
    // below.
    Block();
    DrawCommand& command = out.Add(DrawCommand::Kind::Text);
    command.blend = Blend();
    command.transform = layout.toCanvas;
    command.rect = layout.local;
    command.color = color;
    command.text = block_;
}

}  // namespace Engine::UI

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
    TextStyle style = style_;
    style.fontSize = size;
    SetStyle(style);
}

void Text::SetBold(bool bold) {
    TextStyle style = style_;
    style.bold = bold;
    SetStyle(style);
}

void Text::SetAlignment(TextAnchor alignment) {
    TextStyle style = style_;
    style.alignment = alignment;
    SetStyle(style);
}

void Text::SetWrap(bool wrap) {
    TextStyle style = style_;
    style.wrap = wrap;
    SetStyle(style);
}

void Text::SetShrinkToFit(bool shrink) {
    TextStyle style = style_;
    style.shrinkToFit = shrink;
    SetStyle(style);
}

void Text::SetOutline(float width, Color color) {
    TextStyle style = style_;
    style.outlineWidth = width;
    style.outlineColor = color;
    SetStyle(style);
}

void Text::SetShadow(Vec2 offset, Color color) {
    TextStyle style = style_;
    style.shadowOffset = offset;
    style.shadowColor = color;
    SetStyle(style);
}

void Text::SetSpritePrefix(std::string prefix) {
    TextStyle style = style_;
    style.spritePrefix = std::move(prefix);
    SetStyle(style);
}

const TextBlock& Text::Block() const {
    if (!block_)
        block_ = std::make_shared<const TextBlock>(TextBlock{ParseTextMarkup(text_), style_});
    return *block_;
}

void Text::Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const {
    const Color color = DrawColor(groupAlpha);
    if (color.a <= 0 || text_.empty())
        return;
    Block();
    DrawCommand& command = out.Add(DrawCommand::Kind::Text);
    command.blend = Blend();
    command.transform = layout.toCanvas;
    command.rect = layout.local;
    command.color = color;
    command.text = block_;
}

}  // namespace Engine::UI

#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextBlock.h"

namespace Engine::UI {

// A text label. "<sprite=N>" tags in the text draw the sprite named by the sprite prefix and N
// inline, at the line height (the combo counter's digits).
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const TextStyle& Style() const { return style_; }
    // Replaces the whole style at once.
    void SetStyle(const TextStyle& style);
    float FontSize() const { return style_.fontSize; }
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetAlignment(TextAnchor alignment);
    void SetWrap(bool wrap);
    void SetShrinkToFit(bool shrink);
    void SetOutline(float width, Color color);
    void SetShadow(Vec2 offset, Color color);
    void SetSpritePrefix(std::string prefix);

    // The text split at its sprite tags.
    const std::vector<TextRun>& Runs() const { return Block().runs; }

    void Populate(const RectLayout& layout, float groupAlpha, DrawList& out) const override;

private:
    const TextBlock& Block() const;
    void Invalidate() { block_.reset(); }
    // Sets the style with one change made to the current one.
    template <class Change>
    void ChangeStyle(Change&& change) {
        TextStyle style = style_;
        change(style);
        SetStyle(style);
    }

    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<const TextBlock> block_;  // shared with the draw list until it changes
};

}  // namespace Engine::UI

/*
 * Adds a number, an optional override colour and timed animations to the plain brick. UpdateColors
 * repaints the label as text or sprite and then the brick's image, on top of what the base class
 * painted. Animations with a callback run on a fixed delay rather than on word from the animator,
 * and a path is a chain of single moves, each started when the one before completes.
 */
#include "core/bricks/NumberedBrick.h"

#include <string>

#include "core/figures/MoveHelper.h"
#include "platform/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PuzzleGame::Gameplay {

// Changes the number and its text only; the colour follows the colour index, which is set
// separately.
void NumberedBrick::SetNumber(int number) {
    number_ = number;
    if (label)
        label->SetText(std::to_string(number));
}

void NumberedBrick::UpdateColors(const ThemePreset& theme) {
    // The base must run first: it gives the image the field colour, which stays as the tint when
    // the theme has a colour sprite and is replaced further down when it has none.
    Brick::UpdateColors(theme);
    const bool textLabel = theme.LabelType() == LabelType::Text;
    Engine::Color labelColor = GetColor(ColorType::BrickLabel);
    // The label's own alpha is scaled, not replaced: 0.8 at opacity 0.5 gives 0.4, while the
    // brick's image takes 0.5 itself.
    if (Opacity())
        labelColor.a *= *Opacity();
    if (label) {
        label->SetEnabled(textLabel);
        label->SetColor(labelColor);
    }
    if (labelImage) {
        labelImage->SetEnabled(!textLabel);
        const std::optional<Sprite> labelSprite = theme.GetSprite(ColorIndex());
        labelImage->SetSprite(labelSprite ? labelSprite->name : std::string());
        labelImage->SetColor(labelColor);
    }
    if (!sprite)
        return;
    if (const std::optional<Sprite> colorSprite = theme.GetColorSprite(ColorIndex())) {
        sprite->SetSprite(colorSprite->name);
    } else {
        Engine::Color tint = GetColor(ColorType::BrickSprite);
        if (Opacity())
            tint.a = *Opacity();
        sprite->SetColor(tint);
    }
}

Engine::Color NumberedBrick::GetColor(ColorType colorType) const {
    const ThemePreset& theme = CurrentTheme();
    const Engine::Color own = theme.GetColor(colorType, ColorIndex());
    if (!overrideColorType_)
        return own;
    Engine::Color overridden = theme.GetColor(*overrideColorType_, ColorIndex());
    overridden.a = own.a * overridden.a;
    return overridden;
}

void NumberedBrick::SetOverrideColorType(std::optional<ColorType> colorType) {
    overrideColorType_ = colorType;
    UpdateColors(CurrentTheme());
}

void NumberedBrick::Trigger(const char* name) {
    if (animator)
        animator->SetTrigger(name);
}

void NumberedBrick::TriggerThenCall(const char* name, std::function<void()> onComplete) {
    Trigger(name);
    // The delay does not depend on the animator, so a brick without one still calls back after
    // kAnimationDuration.
    MoveHelper::DelayedCall(*this, kAnimationDuration, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

void NumberedBrick::DoLandingAnimation(std::function<void()> onComplete) {
    TriggerThenCall("Land", std::move(onComplete));
}

void NumberedBrick::DoMergingAnimation(std::function<void()> onComplete) {
    TriggerThenCall("Merge", std::move(onComplete));
}

void NumberedBrick::DoBlinkingAnimation() {
    Trigger("Blink");
}

void NumberedBrick::DoStopBlinking() {
    Trigger("Default");
}

void NumberedBrick::DoDestroyAnimation(std::function<void()> onComplete) {
    TriggerThenCall("Destroy", [this, onComplete = std::move(onComplete)] {
        // The callback runs before the brick is given up for destruction, so it can still use the
        // brick.
        if (onComplete)
            onComplete();
        Destroy();
    });
}

void NumberedBrick::DisableNumber() {
    if (label)
        label->SetEnabled(false);
}

// The start is read once, at the call, and each step is worked out from it, so two moves running
// together would both write the position.
void NumberedBrick::DoLocalMove(Engine::Vec2 target, std::function<void()> onComplete) {
    Engine::Object* object = GetObject();
    const Engine::Vec2 from = object->Rect().anchoredPosition;
    MoveHelper::Glide(
        *this, moveDuration,
        [object, from, target](float t) {
            object->Rect().anchoredPosition = Engine::Lerp(from, target, t);
        },
        std::move(onComplete));
}

void NumberedBrick::DoLocalPath(std::vector<Engine::Vec2> points,
                                std::function<void()> onComplete) {
    if (points.empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    const Engine::Vec2 next = points.front();
    points.erase(points.begin());
    // Each leg takes the full moveDuration whatever its length: three points at 0.2 s take 0.6 s.
    // The rest of the list and the callback travel along from leg to leg until the list is empty.
    DoLocalMove(next,
                [this, rest = std::move(points), onComplete = std::move(onComplete)]() mutable {
                    DoLocalPath(std::move(rest), std::move(onComplete));
                });
}

void NumberedBrick::OnDestroy() {
    // Set before the base teardown, so IsDestroyed() already answers true during it.
    isDestroyed_ = true;
    Brick::OnDestroy();
}

}  // namespace PuzzleGame::Gameplay

#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/bricks/Brick.h"
#include "platform/Math.h"

namespace Engine::UI {
class Animator;
class Text;
}  // namespace Engine::UI

namespace PuzzleGame::Gameplay {

// A brick that carries a number; the number is its colour (colour index = number - 1).
class NumberedBrick final : public Brick {
public:
    static constexpr double kAnimationDuration = 0.25;

    Engine::UI::Text* label = nullptr;        // the number as text, if the brick has one
    Engine::UI::Image* labelImage = nullptr;  // the number as a sprite, if the brick has one
    Engine::UI::Animator* animator = nullptr;
    float moveDuration = 0.2f;  // seconds of DoLocalMove, a template setting

    int Number() const { return number_; }
    // Stores the number and writes it into the label, if there is one.
    void SetNumber(int number);
    bool IsDestroyed() const { return isDestroyed_; }

    void UpdateColors(const ThemePreset& theme) override;
    // The theme colour of the type for this brick's colour index; with an override type set,
    // that type's colour with alpha = own alpha x override alpha.
    Engine::Color GetColor(ColorType colorType) const;
    void SetOverrideColorType(std::optional<ColorType> colorType);
    std::optional<ColorType> OverrideColorType() const { return overrideColorType_; }

    // Animation triggers "Land", "Merge", "Blink", "Default", "Destroy" on the animator.
    void DoLandingAnimation(std::function<void()> onComplete);
    void DoMergingAnimation(std::function<void()> onComplete);
    void DoBlinkingAnimation();
    void DoStopBlinking();
    // Fires "Destroy"; 0.25 s later calls onComplete and destroys the brick's object.
    void DoDestroyAnimation(std::function<void()> onComplete);
    void DisableNumber();

    // Moves linearly to `target` over moveDuration, then calls onComplete.
    void DoLocalMove(Engine::Vec2 target, std::function<void()> onComplete);
    // Moves through the points in order; onComplete after the last (at once for none).
    void DoLocalPath(std::vector<Engine::Vec2> points, std::function<void()> onComplete);

protected:
    void OnDestroy() override;

private:
    void Trigger(const char* name);
    void TriggerThenCall(const char* name, std::function<void()> onComplete);

    int number_ = 0;
    std::optional<ColorType> overrideColorType_;
    bool isDestroyed_ = false;
};

}  // namespace PuzzleGame::Gameplay

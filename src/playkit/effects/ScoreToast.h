#pragma once
#include "platform/Math.h"
#include "playkit/effects/PooledEffect.h"

namespace Engine::UI {
class Text;
}

// The toast that pops up where points were won, with the combo's praise.
class ScoreToast : public PooledEffect {
public:
    static constexpr const char* kScoreTrigger = "Score Trigger";
    static constexpr const char* kComboTrigger = "Combo Trigger";
    static constexpr const char* kComboNumberFlag = "Combo Number Available";

    // "+score", without praise.
    void ShowScore(int score);
    // From combo 2 on: the combo digits, the praise in `color` and "+score"; below, ShowScore.
    void ShowCombo(int comboCount, int score, Engine::Color color);

    // Moves the toast the least needed for its footprint to lie inside its parent's rectangle
    // (the part of the screen toasts may use). Showing does it.
    void KeepInsideParent();

    // Wired by the template. The footprint is where the toast reaches over its whole animation,
    // around its pivot, in its own units.
    Engine::Rect footprint;
    Engine::UI::Text* scoreText = nullptr;
    Engine::UI::Text* comboNameText = nullptr;
    Engine::UI::Text* comboText = nullptr;
    Engine::UI::Animator* scoreToastAnimationController = nullptr;

protected:
    Engine::UI::Animator* EffectAnimator() const override { return scoreToastAnimationController; }

private:
    void Fire(const char* trigger);
};

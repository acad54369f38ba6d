#pragma once
#include "playkit/effects/PooledEffect.h"
#include "platform/Math.h"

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

    // Wired by the template.
    Engine::UI::Text* scoreText = nullptr;
    Engine::UI::Text* comboNameText = nullptr;
    Engine::UI::Text* comboText = nullptr;
    Engine::UI::Animator* scoreToastAnimationController = nullptr;

protected:
    Engine::UI::Animator* EffectAnimator() const override { return scoreToastAnimationController; }

private:
    void Fire(const char* trigger);
};

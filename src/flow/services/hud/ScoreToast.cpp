/*
 * Fills the score toast's texts and then fires the animation trigger for a plain score or a combo.
 * Parts that are not wired are skipped.
 */
#include "flow/services/hud/ScoreToast.h"

#include <string>

#include "flow/services/hud/ComboPraise.h"
#include "platform/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

void ScoreToast::ShowScore(int score) {
    if (scoreText)
        scoreText->SetText("+" + std::to_string(score));
    // Hides the praise that an earlier combo may have left visible.
    if (comboNameText)
        comboNameText->GetObject()->SetActive(false);
    Fire(kScoreTrigger);
}

void ScoreToast::ShowCombo(int comboCount, int score, Engine::Color color) {
    // A count below 2 is no combo yet and shows as a plain score.
    if (comboCount < 2) {
        ShowScore(score);
        return;
    }
    if (scoreToastAnimationController)
        scoreToastAnimationController->SetBool(kComboNumberFlag, true);
    // The number shown is one less than the count: a comboCount of 2 shows 1, while the praise
    // below uses the full 2.
    if (comboText)
        comboText->SetText(ComboDigitTags(comboCount - 1));
    if (comboNameText) {
        comboNameText->GetObject()->SetActive(true);
        comboNameText->SetColor(color);
        comboNameText->SetText(ComboPraise(comboCount));
    }
    if (scoreText)
        scoreText->SetText("+" + std::to_string(score));
    Fire(kComboTrigger);
}

void ScoreToast::Fire(const char* trigger) {
    if (scoreToastAnimationController)
        scoreToastAnimationController->SetTrigger(trigger);
}

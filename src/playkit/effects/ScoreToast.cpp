#include "playkit/effects/ScoreToast.h"

#include <string>

#include "playkit/effects/ComboPraise.h"
#include "platform/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace {

// "+23". Appended rather than added to a literal: GCC 12 at -O3 warns, wrongly, of an overlap
// in the insert that "+" + text makes.
std::string ScoreText(int score) {
    std::string text = "+";
    text += std::to_string(score);
    return text;
}

}  // namespace

void ScoreToast::ShowScore(int score) {
    if (scoreText)
        scoreText->SetText(ScoreText(score));
    if (comboNameText)
        comboNameText->GetObject()->SetActive(false);
    Fire(kScoreTrigger);
}

void ScoreToast::ShowCombo(int comboCount, int score, Engine::Color color) {
    if (comboCount < 2) {
        ShowScore(score);
        return;
    }
    if (scoreToastAnimationController)
        scoreToastAnimationController->SetBool(kComboNumberFlag, true);
    if (comboText)
        comboText->SetText(ComboDigitTags(comboCount - 1));
    if (comboNameText) {
        comboNameText->GetObject()->SetActive(true);
        comboNameText->SetColor(color);
        comboNameText->SetText(ComboPraise(comboCount));
    }
    if (scoreText)
        scoreText->SetText(ScoreText(score));
    Fire(kComboTrigger);
}

void ScoreToast::Fire(const char* trigger) {
    if (scoreToastAnimationController)
        scoreToastAnimationController->SetTrigger(trigger);
}

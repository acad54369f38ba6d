/*
 * Fills in a toast's labels, moves it inside its parent and starts its animation. ShowScore and
 * ShowCombo both write the texts first and then go through Fire, which corrects the position
 * before it sets the trigger. The caller therefore has to place the toast before showing it.
 * Labels and animator are optional, and those not wired are skipped.
 */
#include "playkit/effects/ScoreToast.h"

#include <string>

#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "playkit/effects/ComboPraise.h"

namespace {

// "+23". Appended rather than added to a literal: GCC 12 at -O3 warns, wrongly, of an overlap
// in the insert that "+" + text makes.
std::string ScoreText(int score) {
    std::string text = "+";
    text += std::to_string(score);
    return text;
}

// The shift along one axis that brings [low, high] inside [min, max]; centred when it is longer.
float ShiftInside(float low, float high, float min, float max) {
    // A span of 900 in an area from 0 to 800 cannot fit, so the middles are aligned: from 100 to
    // 1000 the shift is 400 - 550 = -150.
    if (high - low > max - min)
        return (min + max) / 2 - (low + high) / 2;
    if (low < min)
        return min - low;
    if (high > max)
        return max - high;
    return 0;
}

}  // namespace

void ScoreToast::KeepInsideParent() {
    Engine::Object* self = GetObject();
    const Engine::Object* area = self->Parent();
    if (!area)
        return;
    const Engine::Vec2 min = Engine::RectGeometry::WorldBottomLeft(*area);
    const Engine::Vec2 max = Engine::RectGeometry::WorldTopRight(*area);
    const Engine::Vec2 at = Engine::RectGeometry::WorldPosition(*self);
    // The footprint's x and y are offsets from the pivot to its lower left corner, normally
    // negative.
    const Engine::Vec2 low{at.x + footprint.x, at.y + footprint.y};
    const Engine::Vec2 high{low.x + footprint.width, low.y + footprint.height};
    const Engine::Vec2 shift{ShiftInside(low.x, high.x, min.x, max.x),
                             ShiftInside(low.y, high.y, min.y, max.y)};
    Engine::RectGeometry::SetWorldPosition(*self, at + shift);
}

void ScoreToast::ShowScore(int score) {
    if (scoreText)
        scoreText->SetText(ScoreText(score));
    // Toasts are reused, so the praise of an earlier combo may still be showing.
    if (comboNameText)
        comboNameText->GetObject()->SetActive(false);
    Fire(kScoreTrigger);
}

void ScoreToast::ShowCombo(int comboCount, int score, Engine::Color color) {
    if (comboCount < 2) {
        ShowScore(score);
        return;
    }
    // Set before the trigger in Fire: the template's combo trigger leads to the "Combo" state only
    // with this flag true, and to "Score" otherwise.
    if (scoreToastAnimationController)
        scoreToastAnimationController->SetBool(kComboNumberFlag, true);
    // The digits show one less than the count while the praise takes the count itself: a count of
    // 4 shows 3 with the praise for 4.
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
    KeepInsideParent();
    if (scoreToastAnimationController)
        scoreToastAnimationController->SetTrigger(trigger);
}

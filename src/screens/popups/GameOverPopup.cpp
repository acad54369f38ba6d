/*
 * Fills the result popup's texts, runs the score count-up with its sounds and hooks up the two
 * buttons. Init puts the score text at 0 and hands over to StartCountUp, which keeps the running
 * sequence in scoreAnimationSequence, so calling Init again replaces the earlier count. The click
 * hooks live from OnEnable until OnDisable or OnDestroy.
 */
#include "screens/popups/GameOverPopup.h"

#include <string>

#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "platform/Object.h"
#include "platform/Tweens.h"
#include "platform/ui/Text.h"
#include "playkit/sound/SoundController.h"
#include "screens/popups/PopupButtons.h"

void GameOverPopup::Init(int currentScore, int bestScore) {
    if (currentScoreText) {
        currentScoreText->SetText("0");
        StartCountUp(currentScore);
    }
    if (bestScoreText)
        bestScoreText->SetText(std::to_string(bestScore));
    // In both templates this object holds the home button as well as replay, so the two come back
    // together.
    if (replayContentObject)
        replayContentObject->SetActive(true);
}

void GameOverPopup::StartCountUp(int currentScore) {
    if (scoreAnimationSequence)
        scoreAnimationSequence->Kill();
    Engine::UI::Text* text = currentScoreText;
    auto count = Engine::Tweens::FromTo<int>(
        0, [text](int value) { text->SetText(std::to_string(value)); }, currentScore,
        CommonValue::DURATION_ANIMATION_SCORE);
    // One loop is the whole time split by the number of beeps, so the run of beeps lasts as long
    // as the count it is joined to.
    auto beeps = Engine::Tweens::Interval(CommonValue::DURATION_ANIMATION_SCORE /
                                          CommonValue::COUNT_BEEP_SOUND);
    beeps->SetEase(Engine::Ease::Linear).SetLoops(CommonValue::COUNT_BEEP_SOUND).OnStepComplete([] {
        SoundController::PlaySFXSound(CommonText::NAME_SFX_BEEP);
    });

    scoreAnimationSequence = Engine::Tweens::NewSequence();
    scoreAnimationSequence->Append(count).Join(beeps);
    // The ease sits on the whole sequence, while the beeps inside it are evenly spaced: easing out
    // stretches the gaps between them along with the last steps of the number.
    scoreAnimationSequence->SetEase(Engine::Ease::OutCirc)
        .SetLink(GetObject()->Token())
        .OnComplete([] { SoundController::PlaySFXSound(CommonText::NAME_SFX_RESULT); });
}

void GameOverPopup::OnEnable() {
    BasePopup::OnEnable();
    PopupButtons::AddClickHook(replayButton, ReplayButtonAction);
    PopupButtons::AddClickHook(homeButton, HomeButtonAction);
}

void GameOverPopup::OnDisable() {
    PopupButtons::RemoveListeners(replayButton);
    PopupButtons::RemoveListeners(homeButton);
    BasePopup::OnDisable();
}

void GameOverPopup::OnDestroy() {
    PopupButtons::RemoveListeners(replayButton);
    PopupButtons::RemoveListeners(homeButton);
    BasePopup::OnDestroy();
}

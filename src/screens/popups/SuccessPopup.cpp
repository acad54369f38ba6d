/*
 * Plays the cheer for a cleared level, then closes the popup. Init comes first and clears both
 * panels; one of the two Show calls then runs its animation as showTween_, killing the one before
 * it. When that tween completes, Celebrate plays the particles and starts the close timer, so the
 * wait counts from the end of the animation and not from the opening.
 */
#include "screens/popups/SuccessPopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/Math.h"
#include "platform/Tweens.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/goals/QuestIcon.h"

void SuccessPopup::Init(bool isScoreContent) {
    if (scoreContentObject)
        scoreContentObject->SetActive(isScoreContent);
    if (collectContentObject)
        collectContentObject->SetActive(!isScoreContent);
    if (scoreText)
        scoreText->SetText("0");
    if (questImageContainerTransform)
        questImageContainerTransform->SetActive(false);
    // The images are only hidden and stay in the list, so the next Show can use them again.
    for (Engine::UI::Image* image : questTargetImages)
        image->GetObject()->SetActive(false);
}

void SuccessPopup::Show(int score) {
    if (showTween_)
        showTween_->Kill();
    Engine::Object* group = scoreGroupTransform;
    Engine::UI::Text* text = scoreText;
    const float top = maxScale;
    showTween_ = Engine::Tweens::FromTo<float>(
        kScoreStartScale,
        [group, text, top, score](float value) {
            if (group)
                group->Rect().scale = {value, value};
            if (text) {
                // Rounded: the growth eases out, and a count rounded down would stand one
                // short of the score through its slow end and reach it only on the last frame.
                const float share = std::clamp(value / top, 0.0f, 1.0f);
                // The share follows the scale, which does not start at 0: with maxScale 2 the
                // first share is 0.5 / 2 = 0.25, so a score of 1000 counts from 250 to 1000.
                text->SetText(std::to_string(std::lround(share * static_cast<float>(score))));
            }
        },
        top, kScoreGrowSeconds);
    if (group)
        group->Rect().scale = {kScoreStartScale, kScoreStartScale};
    showTween_->SetLink(GetObject()->Token()).OnComplete([this, score] {
        // Written again from the integer, because a float cannot hold every whole number above
        // 16777216 and the counted text could end slightly off.
        if (scoreText)
            scoreText->SetText(std::to_string(score));
        Celebrate();
    });
}

void SuccessPopup::Show(const std::vector<int>& questTargetIndexes) {
    if (showTween_)
        showTween_->Kill();
    const int count = static_cast<int>(questTargetIndexes.size());
    // Makes only the images that are still lacking. A copy without an Image ends the loop, which
    // would otherwise go on forever, as the list would not grow.
    while (static_cast<int>(questTargetImages.size()) < count && questImageContainerTransform &&
           questImageTemplate.build) {
        Engine::Object* copy =
            GetWorld().Instantiate(questImageTemplate, questImageContainerTransform);
        if (auto* image = copy->GetComponent<Engine::UI::Image>())
            questTargetImages.push_back(image);
        else
            break;
    }
    // Without a container or a template the list may stay short, so indexes are held to the images
    // that exist.
    const int shown = std::min(count, static_cast<int>(questTargetImages.size()));
    const auto showImage = [&](int i, Engine::Vec2 position) {
        Engine::UI::Image& image = *questTargetImages[i];
        image.SetSprite(QuestIconSprite(questTargetIndexes[i]));
        image.GetObject()->Rect().anchoredPosition = position;
        image.GetObject()->SetActive(true);
    };

    auto spread = Engine::Tweens::NewSequence();
    // The even part goes around a circle and an odd last icon stays in the middle. Five icons give
    // paired = 4, at 0, 90, 180 and 270 degrees with reach 200, and the fifth at the centre; four
    // use the same angles with reach 150.
    const int paired = count - count % 2;
    const float reach = count % 2 == 1 ? kQuestSpreadOdd : kQuestSpreadEven;
    if (count > 1) {
        for (int i = 0; i < std::min(paired, shown); ++i) {
            const double angle = 2 * std::numbers::pi * i / paired;
            const Engine::Vec2 direction{static_cast<float>(std::cos(angle)),
                                         static_cast<float>(std::sin(angle))};
            showImage(i, direction * kQuestStartDistance);
            spread->Join(Engine::Tweens::LocalMove(*questTargetImages[i]->GetObject(),
                                                   direction * reach, kQuestSpreadSeconds));
        }
    }
    if (count % 2 == 1 && count - 1 < shown)
        showImage(count - 1, {0, 0});
    if (questImageContainerTransform)
        questImageContainerTransform->SetActive(true);
    spread->SetLink(GetObject()->Token()).OnComplete([this] { Celebrate(); });
    showTween_ = spread;
}

void SuccessPopup::Celebrate() {
    if (particleEffect)
        particleEffect->Play();
    OnAfterShow();
}

void SuccessPopup::OnAfterShow() {
    // An id of 0 means no timer is running, so a second finished show does not start another.
    if (timerRoutine == 0)
        timerRoutine = StartCoroutine(CloseAfterWait());
}

Engine::Routine SuccessPopup::CloseAfterWait() {
    co_await Engine::WaitSeconds(TIME_WAIT);
    timerRoutine = 0;
    Close();
}

void SuccessPopup::OnDisable() {
    // If the old id stayed here, OnAfterShow would take the timer as running and the popup would
    // not close itself the next time.
    timerRoutine = 0;
    BasePopup::OnDisable();
}

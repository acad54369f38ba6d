/*
 * Draws one quest row from its remaining count. Both Init methods end in RefreshWith, which
 * switches between number and check mark; the colour variant also swaps the icon at each theme
 * change until the row is destroyed. Parts are checked for null before use.
 */
#include "screens/goals/CollectQuestElement.h"

#include <string>

#include "platform/Object.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/goals/QuestIcon.h"

const std::string& CollectQuestElement::CurrentImageSprite() const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string none;
    return collectTargetImage ? collectTargetImage->Sprite() : none;
}

void CollectQuestElement::InitWith(const std::string& sprite, int value) {
    if (collectTargetImage)
        collectTargetImage->SetSprite(sprite);
    RefreshWith(value);
}

void CollectQuestElement::InitWithColour(int targetIndex, int value) {
    InitWith(QuestIconSprite(targetIndex), value);
    themeSubscription_.Subscribe([this, targetIndex](const PuzzleGame::Gameplay::ThemePreset&) {
        if (collectTargetImage)
            collectTargetImage->SetSprite(QuestIconSprite(targetIndex));
    });
}

void CollectQuestElement::RefreshWith(int value) {
    if (collectCountText) {
        // A value of 3 shows "3" without the mark; 0 hides the text and shows the mark.
        collectCountText->GetObject()->SetActive(value != 0);
        if (value != 0)
            collectCountText->SetText(std::to_string(value));
    }
    if (collectCompleteMarkImageObject)
        collectCompleteMarkImageObject->SetActive(value == 0);
}

void CollectQuestElement::ShowResultAnimation() {
    Engine::Object* icon = _collectQuestElementOffsetObject;
    if (!icon)
        return;
    auto grow =
        Engine::Tweens::Scale(*icon, {kResultPulseScale, kResultPulseScale}, kResultPulseSeconds);
    auto settle = Engine::Tweens::Scale(*icon, {1, 1}, kResultPulseSeconds);
    auto pulse = Engine::Tweens::NewSequence();
    pulse->Append(grow).Append(settle);
    // Linked to the row, so the pulse does not go on scaling an icon whose row is gone.
    pulse->SetLink(GetObject()->Token());
}

void CollectQuestElement::ShowCollectEffect() {
    if (collectEffect)
        collectEffect->Play();
}

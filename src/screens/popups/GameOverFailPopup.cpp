/*
 * Shows a failed level's result in two stages: Init stores the goal data and sets the caption,
 * then OnAfterOpen starts a routine that reveals the matching goal display. Init has to come
 * before opening, because the routine reads the stored fields. Click hooks are added on enable and
 * removed on disable, so reopening does not stack them.
 */
#include "screens/popups/GameOverFailPopup.h"

#include <utility>

#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/ScoreGoalDisplay.h"
#include "screens/popups/PopupButtons.h"

const char* GameOverFailPopup::CaptionFor(float reachedShare) {
    // Limits are inclusive and tested from the highest down: 0.5 gives "Good try!" and 0.29 "Try
    // again!". The f suffix matters: 0.7f is slightly below the double 0.7, so without it a share
    // of 7/10 would drop a step.
    if (reachedShare >= 0.7f)
        return "So close! Your goal:";
    if (reachedShare >= 0.3f)
        return "Good try! Your goal:";
    return "Try again! Your goal:";
}

void GameOverFailPopup::Init(int type, std::vector<PuzzleGame::Gameplay::QuestData> levelQuests,
                             int finalScore, float reachedShare) {
    if (captionText)
        captionText->SetText(CaptionFor(reachedShare));
    questType = type;
    quests = std::move(levelQuests);
    score = finalScore;
    if (scoreGoalDisplay)
        scoreGoalDisplay->Reset();
    if (collectGoalDisplay)
        collectGoalDisplay->Reset();
}

void GameOverFailPopup::OnAfterOpen() {
    BasePopup::OnAfterOpen();
    if (questType != 0)
        StartCoroutine(ShowGoal());
}

Engine::Routine GameOverFailPopup::ShowGoal() {
    const bool isScore = questType == 1;
    if (scoreContentObject)
        scoreContentObject->SetActive(isScore);
    if (collectContentObjet)
        collectContentObjet->SetActive(!isScore);
    if (isScore && scoreGoalDisplay) {
        // Activating the content object is not enough while a parent is inactive, so the display
        // starts only once it is active in the hierarchy.
        co_await Engine::WaitUntil(
            [this] { return scoreGoalDisplay->GetObject()->ActiveInHierarchy(); });
        // Only the first quest sets the gauge's target; with no quests it is 0.
        scoreGoalDisplay->InitAndShow(score, quests.empty() ? 0 : quests.front().requireCount,
                                      nullptr);
    } else if (!isScore && collectGoalDisplay) {
        co_await Engine::WaitUntil(
            [this] { return collectGoalDisplay->GetObject()->ActiveInHierarchy(); });
        collectGoalDisplay->InitAndShow(quests);
    }
}

void GameOverFailPopup::OnEnable() {
    BasePopup::OnEnable();
    PopupButtons::AddClickHook(retryButton, RetryButtonAction);
    PopupButtons::AddClickHook(returnButton, ReturnButtonAction);
}

void GameOverFailPopup::RemoveListeners() {
    PopupButtons::RemoveListeners(retryButton);
    PopupButtons::RemoveListeners(returnButton);
}

void GameOverFailPopup::OnDisable() {
    RemoveListeners();
    BasePopup::OnDisable();
}

void GameOverFailPopup::OnDestroy() {
    RemoveListeners();
    BasePopup::OnDestroy();
}

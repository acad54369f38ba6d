/*
 * Shows a new level's goal, closes itself after a short wait and sends the quest icons off as it
 * closes. Init chooses the score or the collect content, and OnBeforeClose reads from that choice
 * whether there are icons to fly.
 */
#include "screens/popups/MissionPopup.h"

#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/CollectIconFlight.h"
#include "screens/goals/CollectQuestElement.h"

void MissionPopup::Init(bool isScoreQuestMode) {
    if (scoreContent)
        scoreContent->SetActive(isScoreQuestMode);
    if (collectContent)
        collectContent->SetActive(!isScoreQuestMode);
}

void MissionPopup::OnAfterOpen() {
    BasePopup::OnAfterOpen();
    // A non-zero id means a wait is already pending, so a second one is not started. The id must
    // therefore return to 0 when the wait ends or the popup is disabled.
    if (timerRoutine == 0)
        timerRoutine = StartCoroutine(CloseAfterWait());
}

Engine::Routine MissionPopup::CloseAfterWait() {
    co_await Engine::WaitSeconds(TIME_WAIT);
    timerRoutine = 0;
    Close();
}

void MissionPopup::OnBeforeClose() {
    BasePopup::OnBeforeClose();
    if (!collectContent || !collectContent->ActiveSelf() || !collectGoalDisplay)
        return;
    const int shown = collectGoalDisplay->ActivateCount();
    for (int i = 0; i < shown; ++i) {
        const CollectQuestElement* row = collectGoalDisplay->GetCollectQuestElement(i);
        const Engine::Object* icon = row->CollectQuestElementOffsetObject();
        if (!icon)
            continue;
        // The same index picks the row here and the row over the board, so both must list the
        // quests in the same order.
        CollectIconFlight::ToInGameRow(Engine::RectGeometry::WorldPosition(*icon),
                                       row->CurrentImageSprite(), i);
    }
}

void MissionPopup::OnDisable() {
    timerRoutine = 0;
    BasePopup::OnDisable();
}

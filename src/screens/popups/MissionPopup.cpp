#include "screens/popups/MissionPopup.h"

#include "platform/Object.h"

void MissionPopup::Init(bool isScoreQuestMode) {
    if (scoreContent)
        scoreContent->SetActive(isScoreQuestMode);
    if (collectContent)
        collectContent->SetActive(!isScoreQuestMode);
}

void MissionPopup::OnAfterOpen() {
    BasePopup::OnAfterOpen();
    if (timerRoutine == 0)
        timerRoutine = StartCoroutine(CloseAfterWait());
}

Engine::Routine MissionPopup::CloseAfterWait() {
    co_await Engine::WaitSeconds(TIME_WAIT);
    timerRoutine = 0;
    Close();
}

void MissionPopup::OnDisable() {
    timerRoutine = 0;
    BasePopup::OnDisable();
}

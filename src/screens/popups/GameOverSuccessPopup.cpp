/*
 * Shows a cleared level's result and chooses the way on: the next-level button while the pack has
 * levels left, otherwise the continue button. Init sets the buttons and captions and prepares the
 * map with its container hidden; OnAfterOpen then starts the coroutine that reveals the map and
 * opens it further.
 */
#include "screens/popups/GameOverSuccessPopup.h"

#include "adventure/data/MapDataController.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/packmap/MapDisplayControl.h"
#include "screens/popups/PopupButtons.h"

void GameOverSuccessPopup::Init(const std::string& packName, int level) {
    if (mapDisplayControl)
        mapDisplayControl->Init(packName, level - 1);
    if (mapDisplayControlContainerObject)
        mapDisplayControlContainerObject->SetActive(false);
    // Indices start at 0: in a pack of 10, level 9 is still playable and is captioned "Level 10",
    // while level 10 means the pack is finished.
    const bool packFinished = level >= PuzzleGame::MapDataController::GetLevelCount(packName);
    if (continueButton)
        continueButton->GetObject()->SetActive(packFinished);
    if (nextLevelButton)
        nextLevelButton->GetObject()->SetActive(!packFinished);
    // Past the last level there is no next level to look up or caption.
    if (packFinished)
        return;
    const auto* next = PuzzleGame::MapDataController::GetLevelDataFrom(packName, level);
    if (hardLevelContentObject)
        hardLevelContentObject->SetActive(next && next->isHardMode);
    const std::string caption = "Level " + std::to_string(level + 1);
    if (nextLevelText)
        nextLevelText->SetText(caption);
    if (nextHardLevelText)
        nextHardLevelText->SetText(caption);
}

void GameOverSuccessPopup::OnAfterOpen() {
    BasePopup::OnAfterOpen();
    // RevealClearedTile uses both pointers without checking them, so they are checked here.
    if (mapDisplayControl && mapDisplayControlContainerObject)
        StartCoroutine(RevealClearedTile());
}

Engine::Routine GameOverSuccessPopup::RevealClearedTile() {
    mapDisplayControlContainerObject->SetActive(true);
    co_await Engine::WaitUntil(
        [this] { return mapDisplayControlContainerObject->ActiveInHierarchy(); });
    // The target comes from the user's current progress, not from the level given to Init.
    mapDisplayControl->AdditionalOpenTo(PuzzleGame::UserProgress::Current().LevelIndex());
}

void GameOverSuccessPopup::OnEnable() {
    BasePopup::OnEnable();
    PopupButtons::AddClickHook(nextLevelButton, NextLevelButtonAction);
    PopupButtons::AddClickHook(continueButton, ContinueButtonAction);
    PopupButtons::AddClickHook(returnButton, ReturnButtonAction);
}

void GameOverSuccessPopup::RemoveListeners() {
    PopupButtons::RemoveListeners(nextLevelButton);
    PopupButtons::RemoveListeners(continueButton);
    PopupButtons::RemoveListeners(returnButton);
}

void GameOverSuccessPopup::OnDisable() {
    RemoveListeners();
    BasePopup::OnDisable();
}

void GameOverSuccessPopup::OnDestroy() {
    RemoveListeners();
    BasePopup::OnDestroy();
}

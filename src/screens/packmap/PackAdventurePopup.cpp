/*
 * Fills the pack popup from a pack name and a count of cleared levels, and starts the next level
 * from its button. Init chooses between the unfinished and finished contents; a celebration is
 * only prepared there and runs in OnAfterOpen, so Init has to come before opening. While the
 * developer panel is live, each progress change runs Init again.
 */
#include "screens/packmap/PackAdventurePopup.h"

#include <algorithm>

#include "adventure/data/MapDataController.h"
#include "analytics/GameEvents.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/cheat/CheatController.h"
#include "screens/packmap/MapDisplayControl.h"
#include "screens/popups/PopupButtons.h"

using PuzzleGame::MapDataController;
using PuzzleGame::UserProgress;

namespace {

void SetShown(Engine::Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void PackAdventurePopup::Init(const std::string& packName, int level, bool effectOn) {
    isEffectOn = effectOn;
    // The level is a zero-based index and also the number of cleared levels. With 27 levels, 26 is
    // the last one to play and 27 means complete.
    const bool complete = level > MapDataController::GetLevelCount(packName) - 1;
    // For a celebration the trophy is held back here and appears in OnAfterOpen together with its
    // effects.
    SetShown(trophyImageObject, complete && !isEffectOn);
    if (levelPlayButton)
        levelPlayButton->GetObject()->SetActive(!complete);
    SetShown(packIncompleteTrophyContent, !complete);
    SetShown(packCompleteBottomContent, complete);
    SetShown(packCompleteTrophyContent, complete);
    // The -1 makes the picture use the stored LevelIndex instead of `level`, so callers should
    // pass that same stored index to keep the title and picture in step.
    if (mapDisplayControl)
        mapDisplayControl->Init(packName, -1);
    if (packTitleText)
        packTitleText->SetText(
            TitleOf(packName, level, MapDataController::GetLevelCount(packName)));
    // Entries of this list and of levelDisplayTexts are used without a check, so neither may hold
    // a null pointer.
    for (Engine::Object* effect : effects)
        effect->SetActive(false);
    // Past the last level there is no level to look up or number, and the play button is hidden
    // already.
    if (complete)
        return;
    const auto* record = MapDataController::GetLevelDataFrom(packName, level);
    // A level without a record is shown as a normal one.
    const bool hard = record && record->isHardMode;
    SetShown(hardLevelContentObject, hard);
    SetShown(normalLevelContentObject, !hard);
    for (Engine::UI::Text* text : levelDisplayTexts)
        text->SetText("Level: " + std::to_string(level + 1));
}

std::string PackAdventurePopup::TitleOf(const std::string& packName, int cleared, int levelCount) {
    // With 27 levels, 30 cleared shows as 27 / 27. The inner max keeps the upper bound from
    // falling below 0, which std::clamp requires.
    const int shown = std::clamp(cleared, 0, std::max(levelCount, 0));
    return packName + " \u00b7 " + std::to_string(shown) + " / " + std::to_string(levelCount);
}

void PackAdventurePopup::PlayNextLevel() {
    Close();
    GameConfig::SetCurrentGameMode(GameMode::Adventure);
    GetWorld().LoadScene(CommonText::NAME_SCENE_IN_GAME);
}

void PackAdventurePopup::OnEnable() {
    BasePopup::OnEnable();
    playAction_ = [this] { PlayNextLevel(); };
    PopupButtons::AddClickHook(levelPlayButton, playAction_);
    // Called once by hand because the subscription below only reports later changes.
    OnProgressUpdate();
    progressSubscription_ = {UserProgress::Current().ProgressUpdate,
                             [this] { OnProgressUpdate(); }};
}

void PackAdventurePopup::OnDisable() {
    PopupButtons::RemoveListeners(levelPlayButton);
    progressSubscription_.Reset();
    // The panel's level control goes with the popup it works on: left behind in the main
    // scene, the opened panel would cover its play buttons.
    if (CheatController::IsLive())
        CheatController::Instance()->HideAllCheat();
    BasePopup::OnDisable();
}

void PackAdventurePopup::OnDestroy() {
    PopupButtons::RemoveListeners(levelPlayButton);
    progressSubscription_.Reset();
    BasePopup::OnDestroy();
}

void PackAdventurePopup::OnProgressUpdate() {
    // A pending celebration must not be refreshed: Init with false would clear isEffectOn before
    // OnAfterOpen reads it, and neither the effects nor the completion event would follow.
    if (!CheatController::IsLive() || isEffectOn)
        return;
    const UserProgress& progress = UserProgress::Current();
    Init(progress.PackName(), progress.LevelIndex(), false);
}

void PackAdventurePopup::OnAfterOpen() {
    BasePopup::OnAfterOpen();
    if (CheatController::IsLive()) {
        const UserProgress& progress = UserProgress::Current();
        CheatController::Instance()->ShowPackAdventurePopupActive(
            progress.LevelIndex(), MapDataController::GetLevelCount(progress.PackName()));
    }
    if (!isEffectOn)
        return;
    // Once per opening for the finishing level.
    isEffectOn = false;
    // The template puts the animator on the trophy object itself, so that object is switched on
    // before the trigger is set.
    SetShown(trophyImageObject, true);
    for (Engine::Object* effect : effects)
        effect->SetActive(true);
    if (completeAnimator)
        completeAnimator->SetTrigger(kPackCompleteTrigger);
    GameEvents::LogPackComplete(UserProgress::Current().PackName());
}

#include "screens/main/MainSceneController.h"

#include <chrono>

#include "ads/AdvertisementController.h"
#include "adventure/data/MapDataController.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"
#include "screens/cheat/CheatController.h"
#include "screens/main/LivePackStatus.h"
#include "screens/packmap/PackAdventurePopup.h"
#include "screens/packmap/PackCelebration.h"

using PuzzleGame::UserProgress;

namespace {

void SetActive(Engine::Object* object, bool active) {
    if (object)
        object->SetActive(active);
}

// Alone: with Ctrl held, Q is the quit shortcut and must not move the level on its way out.
bool KeyWentDown(const char* key) {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    return events && events->GetKeyDown(key) && !events->IsControlHeld();
}

}  // namespace

void MainSceneController::Start() {
    // The last level of the pack was just cleared: the finished picture, celebrated once.
    if (PackCelebration::Take())
        OpenPackPopup(true);
}

void MainSceneController::OnEnable() {
    if (CheatController::IsLive())
        CheatController::Instance()->HideAllCheat();
    if (AdvertisementController* ads = AdvertisementController::Instance())
        ads->HideBannerAd();
    if (classicModePlayButton) {
        classicButtonToken_ = classicModePlayButton->Token();
        classicModePlayButton->OnClick().Add([this] { OnClassicModePlay(); });
    }
    if (adventureModePlayButton) {
        adventureButtonToken_ = adventureModePlayButton->Token();
        adventureModePlayButton->OnClick().Add([this] { OnAdventureModePlay(); });
    }
}

void MainSceneController::OnDisable() {
    RemoveButtonHandlers();
}
void MainSceneController::OnDestroy() {
    RemoveButtonHandlers();
}

void MainSceneController::RemoveButtonHandlers() {
    if (!classicButtonToken_.expired())
        classicModePlayButton->OnClick().RemoveAll();
    if (!adventureButtonToken_.expired())
        adventureModePlayButton->OnClick().RemoveAll();
}

void MainSceneController::OnClassicModePlay() {
    GameConfig::SetCurrentGameMode(GameMode::Classic);
    GetWorld().LoadScene(CommonText::NAME_SCENE_IN_GAME);
}

void MainSceneController::OnAdventureModePlay() {
    if (!availablePackPeriodData)
        return;
    UserProgress& progress = UserProgress::Current();
    if (progress.PackName().empty())
        progress.SetPackName(availablePackPeriodData->key);
    OpenPackPopup(false);
}

void MainSceneController::OpenPackPopup(bool isEffectOn) {
    const UserProgress& progress = UserProgress::Current();
    if (!PuzzleGame::MapDataController::GetPackDataFrom(progress.PackName())) {
        Engine::Debug::LogError("System: The pack '" + progress.PackName() +
                                "' is not available; the adventure shows as coming soon.");
        packPopupMissing_ = true;
        return;
    }
    auto* popup = dynamic_cast<PackAdventurePopup*>(
        PopupController::GetPopup(PopupType::Popup_Pack_Adventure));
    if (!popup) {
        Engine::Debug::LogError(
            "System: No pack popup in this scene; the adventure shows as coming soon.");
        packPopupMissing_ = true;
        return;
    }
    popup->Init(progress.PackName(), progress.LevelIndex(), isEffectOn);
    popup->Open();
}

void MainSceneController::ApplyDeveloperKeys() {
    UserProgress& progress = UserProgress::Current();
    if (KeyWentDown("Q"))
        progress.SetLevelIndex(progress.LevelIndex() + 1);
    // No level comes before the first.
    if (KeyWentDown("A") && progress.LevelIndex() > 0)
        progress.SetLevelIndex(progress.LevelIndex() - 1);
}

void MainSceneController::Update() {
    ApplyDeveloperKeys();
    availablePackPeriodData = gameConfig ? gameConfig->GetCurrentAvailablePack() : std::nullopt;
    const bool showAdventure = availablePackPeriodData && !packPopupMissing_;
    SetActive(adventureAvailableContentObject, showAdventure);
    SetActive(comingSoonContentObject, !showAdventure);
    if (!availablePackPeriodData)
        return;

    UserProgress& progress = UserProgress::Current();
    const LivePackStatus status =
        LivePackStatus::Of(availablePackPeriodData, progress.PackName(), progress.PackEndDate(),
                           std::chrono::system_clock::now());
    if (remainTimeText)
        remainTimeText->SetText(status.remainTime);
    // The player's progress of an earlier period goes; cleared once, not written every frame.
    if (status.isNewToPlayer && !progress.PackName().empty())
        progress.SetPackName("");
    if (status.isNewToPlayer && progress.LevelIndex() != 0)
        progress.SetLevelIndex(0);
    SetActive(redAlertObject, status.showRedAlert);
    SetActive(newAlertObject, status.showNewAlert);
}

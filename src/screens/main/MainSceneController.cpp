/*
 * Starts classic or adventure play from two buttons and decides anew each frame what the adventure
 * part shows. Update fetches the running period, drops progress of an earlier one, checks the
 * pack's files and then switches between the adventure and coming-soon contents. The click
 * handlers use the period and the failure flags that Update and the popup code leave behind.
 * Stored progress is shared through UserProgress, so the order of the steps inside Update matters.
 */
#include "screens/main/MainSceneController.h"

#include "ads/AdvertisementController.h"
#include "adventure/AdventureLevels.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"
#include "screens/cheat/CheatController.h"
#include "screens/main/LivePackProgress.h"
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
    return events && events->GetKeyDown(key) && !events->GetShortcutDown(key);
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
        // The token tells later whether the button still exists; the raw pointer alone cannot, and
        // RemoveButtonHandlers needs to know before it touches the button.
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

// Runs on disable and again on destroy, so it must bear being called twice. RemoveAll takes every
// click handler off the button, including one added elsewhere.
void MainSceneController::RemoveButtonHandlers() {
    if (!classicButtonToken_.expired())
        classicModePlayButton->OnClick().RemoveAll();
    if (!adventureButtonToken_.expired())
        adventureModePlayButton->OnClick().RemoveAll();
}

void MainSceneController::OnClassicModePlay() {
    // The mode is set before the load because the in-game scene creates its controller from the
    // current mode.
    GameConfig::SetCurrentGameMode(GameMode::Classic);
    GetWorld().LoadScene(CommonText::NAME_SCENE_IN_GAME);
}

void MainSceneController::OnAdventureModePlay() {
    // The period is the one from the last Update. It must be present before it is dereferenced
    // below, and a pack whose files failed the check is not entered, so nothing is stored for it.
    if (!availablePackPeriodData || packUnavailable_)
        return;
    LivePackProgress::Enter(*availablePackPeriodData);
    OpenPackPopup(false);
}

void MainSceneController::CheckPackFiles(const std::string& packName, int levelIndex) {
    // Update calls this every frame; the remembered pair keeps the files from being read, and a
    // failure from being logged, each time. A result therefore stands until the pack or level
    // changes or the period ends.
    if (checkedPack_ && checkedPack_->first == packName && checkedPack_->second == levelIndex)
        return;
    checkedPack_ = {packName, levelIndex};
    const PuzzleGame::LevelLookup lookup = PuzzleGame::FindAdventureLevel(packName, levelIndex);
    // An empty error text means that the level was found; any other text closes the adventure.
    packUnavailable_ = !lookup.error.empty();
    if (packUnavailable_)
        Engine::Debug::LogError("System: " + lookup.error + " The adventure stays closed.");
    if (comingSoonCaptionText)
        comingSoonCaptionText->SetText(packUnavailable_ ? kPackUnavailableCaption
                                                        : kComingSoonCaption);
}

void MainSceneController::OpenPackPopup(bool isEffectOn) {
    const UserProgress& progress = UserProgress::Current();
    auto* popup = dynamic_cast<PackAdventurePopup*>(
        PopupController::GetPopup(PopupType::Popup_Pack_Adventure));
    if (!popup) {
        Engine::Debug::LogError(
            "System: No pack popup in this scene; the adventure shows as coming soon.");
        // Nothing in this class sets the flag back, so from the next Update on the coming-soon
        // content stays for as long as this component lives.
        packPopupMissing_ = true;
        return;
    }
    // Init comes before Open, so the popup already holds its contents and its celebration flag
    // when it opens.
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
    // The keys come first, so that a changed level index is checked and shown within the same
    // frame.
    ApplyDeveloperKeys();
    availablePackPeriodData = gameConfig ? gameConfig->GetCurrentAvailablePack() : std::nullopt;
    const UserProgress& progress = UserProgress::Current();
    std::optional<LivePackStatus> status;
    if (availablePackPeriodData) {
        const auto now = Engine::LocalClock::Now();
        // Has to run before the status and the file check: both read the progress it may clear,
        // and the reference above sees the cleared values.
        LivePackProgress::ForgetEarlierPeriod(*availablePackPeriodData, now);
        status = LivePackStatus::Of(availablePackPeriodData, progress.PackName(),
                                    progress.PackEndDate(), now);
        // An empty stored name means that the player has not entered the live pack yet. The live
        // key is checked instead, so a broken pack is closed before anyone steps into it.
        CheckPackFiles(
            progress.PackName().empty() ? availablePackPeriodData->key : progress.PackName(),
            progress.LevelIndex());
    } else if (checkedPack_) {
        // No pack runs: nothing to be broken, just coming soon.
        checkedPack_.reset();
        packUnavailable_ = false;
        if (comingSoonCaptionText)
            comingSoonCaptionText->SetText(kComingSoonCaption);
    }
    // Three things must hold at once: a period runs, its popup could be had, and its files could
    // be read. Otherwise the coming-soon content shows, so one of the two is on at any time.
    const bool showAdventure = availablePackPeriodData && !packPopupMissing_ && !packUnavailable_;
    SetActive(adventureAvailableContentObject, showAdventure);
    SetActive(comingSoonContentObject, !showAdventure);
    // Without a period there is no time or badge to work out, and those objects keep their last
    // state.
    if (!status)
        return;
    if (remainTimeText)
        remainTimeText->SetText(status->remainTime);
    SetActive(redAlertObject, status->showRedAlert);
    SetActive(newAlertObject, status->showNewAlert);
}

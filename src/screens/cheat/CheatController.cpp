/*
 * Connects the panel's buttons to the running game and the stored progress, and shows the controls
 * that suit the current screen. The Show methods each pick one of three object lists through
 * ShowOnly and then adjust what is in it. OnEnable installs the actions, which look the game up at
 * each click, so they hold no pointer to a game that may have ended. The switch button's listener
 * and the popup subscription are added from outside objects, so RemoveHooks takes them away on
 * disable and on destroy.
 */
#include "screens/cheat/CheatController.h"

#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "adventure/data/MapDataController.h"
#include "classic/BlockPuzzleController.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/BaseGameController.h"
#include "persistence/CommonValue.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "playkit/controls/ButtonControl.h"
#include "playkit/controls/ImageButtonListControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/popup/PopupController.h"
#include "screens/goals/QuestIcon.h"
#include "screens/ingame/InGameController.h"

using PuzzleGame::UserProgress;

namespace {

void SetActive(const std::vector<Engine::Object*>& objects, bool active) {
    for (Engine::Object* object : objects) {
        if (object)
            object->SetActive(active);
    }
}

void SetActive(Engine::Object* object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetActive(ButtonControl* control, bool active) {
    if (control)
        control->GetObject()->SetActive(active);
}

// Null when no in-game controller is live. The three lookups below cast this result, and
// dynamic_cast passes a null on, so callers need only one test.
PuzzleGame::Gameplay::BaseGameController* CurrentGame() {
    return InGameController::IsLive() ? InGameController::Instance()->CurrentGameController()
                                      : nullptr;
}

PuzzleGame::Gameplay::PuzzleViredOdeza::BlockPuzzleController* BoardGame() {
    return dynamic_cast<PuzzleGame::Gameplay::PuzzleViredOdeza::BlockPuzzleController*>(
        CurrentGame());
}

// A game of another mode also comes out as null, which is why a classic button pressed during an
// adventure level does nothing.
PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza* ClassicGame() {
    return dynamic_cast<PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza*>(
        CurrentGame());
}

PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza_Adventure* AdventureGame() {
    return dynamic_cast<
        PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza_Adventure*>(CurrentGame());
}

// Assigns the action instead of adding it, so enabling the panel again replaces the earlier one
// and a click still acts once.
void OnButton(ButtonControl* control, std::function<void()> action) {
    if (control)
        control->ButtonClickAction = std::move(action);
}

}  // namespace

void CheatController::ShowOnly(const std::vector<Engine::Object*>& list) {
    for (const auto* other :
         {&packAdventurePopupActiveList, &adventureModeActiveList, &classicModeActiveList}) {
        // Lists are told apart by address, so `list` must be one of the three members, not a copy.
        // The chosen list is shown after the others are hidden, so an object that stands in two
        // lists ends up visible.
        if (other != &list)
            SetActive(*other, false);
    }
    SetActive(list, true);
    if (cheatSwitchButton)
        cheatSwitchButton->GetObject()->SetActive(true);
}

void CheatController::ClosePanel() {
    SetActive(cheatContentPanel, false);
}

void CheatController::ShowClassicModeActive() {
    ShowOnly(classicModeActiveList);
}

void CheatController::ShowAdventureModeActive(const std::vector<int>& questIndexes) {
    // This switches on everything in the list, so it has to come before the lines below, which
    // hide the half that does not fit the quests.
    ShowOnly(adventureModeActiveList);
    // One quest with INDEX_QUEST_SCORE gives true. Two quests, a single collect quest or an empty
    // list give false and lead to the collect buttons.
    const bool scoreOnly =
        questIndexes.size() == 1 && questIndexes.front() == CommonValue::INDEX_QUEST_SCORE;
    ButtonControl* scoreButtons[] = {
        adventureMode1ScoreButtonControl, adventureMode10ScoreButtonControl,
        adventureMode100ScoreButtonControl, adventureMode1000ScoreButtonControl};
    if (collectHiddenBlockControl)
        collectHiddenBlockControl->GetObject()->SetActive(!scoreOnly);
    SetActive(adventureModeScoreTitleObject, scoreOnly);
    for (ButtonControl* button : scoreButtons)
        SetActive(button, scoreOnly);
    if (scoreOnly || !collectHiddenBlockControl)
        return;
    // The quests' icons as the goal over the board shows them.
    std::vector<std::string> icons;
    for (const int target : questIndexes)
        icons.push_back(QuestIconSprite(target));
    // The icons are in the order of questIndexes, and the count passed equals the number of icons.
    collectHiddenBlockControl->Init(static_cast<int>(questIndexes.size()), icons);
}

void CheatController::ShowPackAdventurePopupActive(int currentLevel, int maxLevel) {
    ShowOnly(packAdventurePopupActiveList);
    if (!levelControl)
        return;
    levelControl->SetMinValue(0);
    levelControl->SetMaxValue(maxLevel);
    levelControl->Init(0, 1);
    // Setting the value can run the change action from OnEnable, which returns early when the
    // value is the stored level. Passing any other level here could therefore overwrite the stored
    // progress.
    levelControl->SetValue(currentLevel);
}

void CheatController::HideAllCheat() {
    SetActive(packAdventurePopupActiveList, false);
    SetActive(adventureModeActiveList, false);
    SetActive(classicModeActiveList, false);
    // An empty panel would only cover what lies under it (the main scene's play buttons).
    ClosePanel();
    if (cheatSwitchButton)
        cheatSwitchButton->GetObject()->SetActive(false);
}

void CheatController::OnEnable() {
    if (cheatSwitchButton) {
        // Kept beside the handle so that RemoveHooks can tell whether the button still exists
        // before it touches the pointer.
        switchToken_ = cheatSwitchButton->Token();
        switchHandle_ = cheatSwitchButton->OnClick().Add([this] {
            if (cheatContentPanel)
                cheatContentPanel->SetActive(!cheatContentPanel->ActiveSelf());
        });
    }
    popupOpeningSubscription_ = {PopupController::PopupOpening(), [this] { ClosePanel(); }};
    // The panel ends a game as the game ends itself: the stored state is marked over first, so
    // a restart never resumes a game the tester ended.
    const auto gameOver = [] {
        if (auto* game = BoardGame())
            game->EndWithGameOver();
    };
    OnButton(gameOverButtonControl, gameOver);
    OnButton(levelFailButtonControl, gameOver);
    OnButton(levelClearButtonControl, [] {
        if (auto* game = AdventureGame())
            game->EndWithGameClear();
    });
    OnButton(classicMode1ScoreButtonControl, [this] { AddClassicScore(1); });
    OnButton(classicMode10ScoreButtonControl, [this] { AddClassicScore(10); });
    OnButton(classicMode100ScoreButtonControl, [this] { AddClassicScore(100); });
    OnButton(classicMode1000ScoreButtonControl, [this] { AddClassicScore(1000); });
    OnButton(classicModeComboButtonControl, [] {
        // The combo is read at the click, so each press raises the current value by one, whatever
        // play has done to it in between.
        if (auto* game = ClassicGame())
            game->SetCombo(game->Combo() + 1);
    });
    OnButton(adventureMode1ScoreButtonControl, [this] { AddAdventureScore(1); });
    OnButton(adventureMode10ScoreButtonControl, [this] { AddAdventureScore(10); });
    OnButton(adventureMode100ScoreButtonControl, [this] { AddAdventureScore(100); });
    OnButton(adventureMode1000ScoreButtonControl, [this] { AddAdventureScore(1000); });
    OnButton(packCompleteButtonControl, [this] { SetPackComplete(); });
    if (collectHiddenBlockControl)
        collectHiddenBlockControl->ButtonClickAction = [this](int quest) {
            CollectHiddenBlock(quest);
        };
    if (levelControl) {
        // Showing the stored level sets the control too; only a change starts a level afresh,
        // or opening the pack popup would throw the level in progress away.
        levelControl->ValueChangedAction = [](int value) {
            UserProgress& progress = UserProgress::Current();
            // With level 5 stored, a control set to 5 changes nothing, while 6 is stored and saved
            // at once.
            if (value == progress.LevelIndex())
                return;
            progress.SetLevelIndex(value);
            progress.Save();
        };
    }
}

void CheatController::OnDisable() {
    RemoveHooks();
}

void CheatController::OnDestroy() {
    RemoveHooks();
    MonoSingleton::OnDestroy();
}

// Runs on disable and again on destroy. The token is tested first because cheatSwitchButton may
// point to a destroyed button, and the zeroed handle makes a second call skip the removal.
void CheatController::RemoveHooks() {
    if (!switchToken_.expired() && switchHandle_)
        cheatSwitchButton->OnClick().Remove(switchHandle_);
    switchHandle_ = 0;
    popupOpeningSubscription_.Reset();
}

void CheatController::AddClassicScore(int points) {
    // The score's setter saves the game state.
    if (auto* game = ClassicGame())
        game->SetScore(game->Score() + points);
}

void CheatController::SetPackComplete() {
    UserProgress& progress = UserProgress::Current();
    // The index becomes the level count itself: a pack with 12 levels gets 12.
    progress.SetLevelIndex(PuzzleGame::MapDataController::GetLevelCount(progress.PackName()));
    // The progress is changed before the control, so the control's change action finds both equal
    // and returns. The other way round, that action would store and save the level itself.
    if (levelControl)
        levelControl->SetValue(progress.LevelIndex());
    progress.Save();
}

void CheatController::AddAdventureScore(int points) {
    // The score's setter saves the game state.
    if (auto* game = AdventureGame())
        game->SetScore(game->Score() + points);
}

void CheatController::CollectHiddenBlock(int questIndex) {
    auto* game = AdventureGame();
    if (!game)
        return;
    game->CollectHiddenBlock(questIndex);
    // CollectHiddenBlock is followed by an explicit save, unlike the score buttons, whose setter
    // saves. It comes before CheckLogicLevel, so the collected bricks are stored before the check
    // acts on them.
    game->SaveGame();
    game->CheckLogicLevel();
}

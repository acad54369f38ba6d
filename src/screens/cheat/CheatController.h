#pragma once
#include <memory>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/Event.h"

class ButtonControl;
class ImageButtonListControl;
class IntValueControl;
namespace Engine {
class Object;
}
namespace Engine::UI {
class Button;
}

// The developer panel: end a game, add score, raise the combo, collect quest bricks, finish a
// pack or jump to an adventure level. Only builds that place it have it; the game asks whether
// it is live (IsLive) before every call and never makes one. Its fields are wired by its
// template.
class CheatController : public Quillo::MonoSingleton<CheatController> {
public:
    Engine::UI::Button* cheatSwitchButton = nullptr;
    Engine::Object* cheatContentPanel = nullptr;
    std::vector<Engine::Object*> packAdventurePopupActiveList;
    std::vector<Engine::Object*> adventureModeActiveList;
    std::vector<Engine::Object*> classicModeActiveList;

    ButtonControl* gameOverButtonControl = nullptr;
    ButtonControl* classicMode1ScoreButtonControl = nullptr;
    ButtonControl* classicMode10ScoreButtonControl = nullptr;
    ButtonControl* classicMode100ScoreButtonControl = nullptr;
    ButtonControl* classicMode1000ScoreButtonControl = nullptr;
    ButtonControl* classicModeComboButtonControl = nullptr;
    ButtonControl* packCompleteButtonControl = nullptr;
    IntValueControl* levelControl = nullptr;
    ButtonControl* levelClearButtonControl = nullptr;
    ButtonControl* levelFailButtonControl = nullptr;
    ImageButtonListControl* collectHiddenBlockControl = nullptr;
    Engine::Object* adventureModeScoreTitleObject = nullptr;
    ButtonControl* adventureMode1ScoreButtonControl = nullptr;
    ButtonControl* adventureMode10ScoreButtonControl = nullptr;
    ButtonControl* adventureMode100ScoreButtonControl = nullptr;
    ButtonControl* adventureMode1000ScoreButtonControl = nullptr;

    // The in-game scene's start in classic mode.
    void ShowClassicModeActive();
    // The in-game scene's start in adventure mode, with the level's quest target indexes: a lone
    // score quest shows the score buttons, collect quests one collect button each.
    void ShowAdventureModeActive(const std::vector<int>& questIndexes);
    // The pack popup after it opens: the level control from 0 to `maxLevel`, at `currentLevel`.
    void ShowPackAdventurePopupActive(int currentLevel, int maxLevel);
    // Hides all three lists; with nothing to show, the switch button and the panel go too.
    void HideAllCheat();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveHooks();
    // A context with controls: its list shows and the switch button with it; the panel stays
    // as the tester left it.
    void ShowOnly(const std::vector<Engine::Object*>& list);
    void ClosePanel();
    void AddClassicScore(int points);
    void SetPackComplete();
    void AddAdventureScore(int points);
    void CollectHiddenBlock(int questIndex);

    Engine::Event<>::Handle switchHandle_ = 0;
    std::weak_ptr<const void> switchToken_;  // the button may go first at a teardown
    // The panel closes as a popup opens: it would float over the popup's buttons.
    Engine::EventSubscription<> popupOpeningSubscription_;
};

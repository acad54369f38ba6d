/*
 * Assembles the in-game scene and registers the content it draws on. RegisterInGameContent files
 * theme art, the classic and adventure game templates and the popup templates; BuildInGameScene
 * lays out canvases and panels and hands their pointers to an InGameController, which creates the
 * game of the current mode. Registration therefore has to come before the scene wakes. Both game
 * templates pass through WithKeyboard, so keyboard play is added in one place and not in the
 * templates themselves.
 */
#include "app/InGameScene.h"

#include "adventure/AdventureGameTemplate.h"
#include "app/SceneParts.h"
#include "classic/BlockPuzzleController.h"
#include "classic/ClassicGameTemplate.h"
#include "core/figures/FigureKeyboardInput.h"
#include "core/theme/ThemeArt.h"
#include "core/theme/ThemeController.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/PopupConfig.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/GoalDisplayLook.h"
#include "screens/goals/QuestDisplayControl.h"
#include "screens/hud/PlayTopHudBuilder.h"
#include "screens/ingame/GameTemplateRegistry.h"
#include "screens/ingame/InGameController.h"
#include "screens/packmap/PackAdventurePopupTemplate.h"
#include "screens/popups/EndOfGamePopups.h"
#include "screens/popups/QuestionPopupTemplate.h"
#include "screens/settings/SettingPopupTemplate.h"

namespace App {
namespace {

constexpr Engine::Vec2 kQuestDisplaySize{700, 180};
constexpr Engine::Vec2 kQuestDisplayPosition{0, -185};

// A game with keyboard play on its tray, for players at a desk. The keyboard comes first, so
// it updates before the figures it moves.
Engine::Template WithKeyboard(Engine::Template game) {
    using PuzzleGame::Gameplay::FigureKeyboardInput;
    using PuzzleGame::Gameplay::PuzzleViredOdeza::BlockPuzzleController;
    // The old builder is moved into the capture before the new lambda is assigned to game.build,
    // so the wrapper calls the original and not itself. Nothing is built yet at this point: the
    // body runs when the template is built on a root.
    game.build = [buildGame = std::move(game.build)](Engine::Object& root) {
        auto* keyboard = root.AddComponent<FigureKeyboardInput>();
        buildGame(root);
        // The controller exists only once buildGame has run, which is why the keyboard is added
        // first but wired last. The pointer is used unchecked, so a template passed here must put
        // a BlockPuzzleController on its root object.
        auto* controller = root.GetComponent<BlockPuzzleController>();
        keyboard->board = controller;
        keyboard->slots = controller->figureControllers;
    };
    return game;
}

// The level's goal over the board, in the place the classic score takes.
struct QuestDisplay {
    QuestDisplayControl& control;
    CollectGoalDisplay& collect;
};

QuestDisplay AddQuestDisplay(Engine::Object& adventurePanel) {
    Engine::Object& goals =
        UiParts::AddChild(adventurePanel, "Quest Display Control", kQuestDisplaySize);
    // Both anchors at one point keep the display at kQuestDisplaySize instead of stretching it
    // with the panel; {0.5, 1} is the middle of the top edge, and the position offsets it from
    // there.
    goals.Rect().anchorMin = goals.Rect().anchorMax = {0.5f, 1};
    goals.Rect().anchoredPosition = kQuestDisplayPosition;
    auto* control = goals.AddComponent<QuestDisplayControl>();
    Engine::Object& score = UiParts::AddStretched(goals, "scoreTypeContentObject");
    GoalDisplayLook::AddScoreGoalDisplay(score, {}, false);
    Engine::Object& collect = UiParts::AddStretched(goals, "collectTypeContentObject");
    CollectGoalDisplay& collectDisplay = GoalDisplayLook::AddCollectGoalDisplay(collect, {}, false);
    // Neither shows until the level says which it asks for.
    score.SetActive(false);
    collect.SetActive(false);
    control->scoreTypeContentObject = &score;
    control->collectTypeContentObject = &collect;
    return {*control, collectDisplay};
}

}  // namespace

void RegisterInGameContent() {
    // Every shipped theme's art, so that a switch of theme in the settings shows at once.
    for (const auto& theme : PuzzleGame::Gameplay::ThemesCollection::Shipped().themes)
        PuzzleGame::Gameplay::RegisterThemeArt(*theme, Engine::Art::SpriteLibrary::Shared());
    GameTemplateRegistry::Register(
        PuzzleGame::UserProgress::kClassicGameId,
        WithKeyboard(PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicGameTemplate()));
    GameTemplateRegistry::Register(
        PuzzleGame::UserProgress::kAdventureGameId,
        WithKeyboard(PuzzleGame::Gameplay::PuzzleViredOdeza::AdventureGameTemplate()));
    PopupConfig& popups = PopupConfig::Main();
    RegisterEndOfGamePopups(popups);
    popups.Register(PopupType::Popup_Setting, MakeSettingPopupTemplate());
    popups.Register(PopupType::Popup_Question, MakeQuestionPopupTemplate());
    popups.Register(PopupType::Popup_Pack_Adventure, MakePackAdventurePopupTemplate());
}

void BuildInGameScene(Engine::Scene&) {
    Engine::World& world = Engine::World::Current();

    SceneParts::AddBackdrop(world);

    Engine::Object* gameCanvas = SceneParts::AddCanvas(world, "Game Canvas", 1);
    Engine::Object& gameArea = SceneParts::AddSafeArea(*gameCanvas);
    // The game is made here when the scene wakes; made first, it draws under the blocker.
    Engine::Object& gameHolder = UiParts::AddStretched(gameArea, "Game");
    // Both mode panels are built whatever the mode, since the controller gets a pointer to each.
    // Siblings made later draw over earlier ones, so the panels lie over the game and the blocker
    // over all three.
    Engine::Object& classicPanel = UiParts::AddStretched(gameArea, "Classic Panel");
    BuildPlayTopHud(classicPanel);
    Engine::Object& adventurePanel = UiParts::AddStretched(gameArea, "Adventure Panel");
    BuildAdventureTopBar(adventurePanel);
    const QuestDisplay questDisplay = AddQuestDisplay(adventurePanel);
    Engine::Object& fieldBlocker = UiParts::AddStretched(gameArea, "Field Blocker");
    // An invisible cover that takes the pointer while the end-of-game popups run.
    fieldBlocker.AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    // Starts inactive: an active cover would take the pointer away from the board from the start.
    fieldBlocker.SetActive(false);

    SceneParts::AddPopupLayer(world);
    SceneParts::AddFlyingIconLayer(world);

    auto* flow = world.CreateObject("In Game Controller")->AddComponent<InGameController>();
    flow->gameConfig = &GameConfig::Current();
    flow->gameParent = &gameHolder;
    flow->fieldBlocker = &fieldBlocker;
    flow->classicModeUIPanelObject = &classicPanel;
    flow->adventureModeUIPanelObject = &adventurePanel;
    flow->collectGoalDisplay = &questDisplay.collect;
    // The link runs both ways: the controller holds the collect display and the quest display
    // holds the controller, so this can be set only once flow exists.
    questDisplay.control.inGameController = flow;
}

}  // namespace App

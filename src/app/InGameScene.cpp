#include "app/InGameScene.h"

#include "classic/ClassicGameTemplate.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/figures/FigureKeyboardInput.h"
#include "core/theme/DefaultTheme.h"
#include "framework/SafeArea.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/art/DefaultArt.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/PopupConfig.h"
#include "playkit/popup/PopupController.h"
#include "screens/hud/PlayTopHudBuilder.h"
#include "screens/ingame/GameTemplateRegistry.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/EndOfGamePopups.h"
#include "screens/settings/SettingPopupTemplate.h"

namespace App {
namespace {

// A canvas covering the screen, drawn above the canvases made before it.
Engine::Object* AddCanvas(Engine::World& world, const char* name, int sortingOrder) {
    Engine::Object* canvas = world.CreateObject(name);
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->Rect().overrideSorting = true;
    canvas->Rect().sortingOrder = sortingOrder;
    return canvas;
}

// The part of the screen free of notches, where the game and the popups are laid out.
Engine::Object& AddSafeArea(Engine::Object& canvas) {
    Engine::Object& area = UiParts::AddStretched(canvas, "Safe Area");
    area.AddComponent<Quillo::Util::SafeArea>();
    return area;
}

// The theme names its brick art; draw that art in the theme's own colours. Icons show the
// brick of their colour.
void RegisterThemeArt(const PuzzleGame::Gameplay::ThemePreset& theme) {
    Engine::Art::SpriteLibrary& sprites = Engine::Art::SpriteLibrary::Shared();
    Engine::Art::RegisterBrickSet(sprites, "brick/", theme.brickSpriteColors);
    Engine::Art::RegisterBrickSet(sprites, "brick_icon/", theme.brickSpriteColors);
}

// The classic game with keyboard play on its tray, for players at a desk. The keyboard comes
// first, so it updates before the figures it moves.
Engine::Template ClassicGameWithKeyboard() {
    using PuzzleGame::Gameplay::FigureKeyboardInput;
    using PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza;
    Engine::Template game = PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicGameTemplate();
    game.build = [buildGame = std::move(game.build)](Engine::Object& root) {
        auto* keyboard = root.AddComponent<FigureKeyboardInput>();
        buildGame(root);
        auto* controller = root.GetComponent<GameControllerViredOdeza>();
        keyboard->board = controller;
        keyboard->slots = controller->figureControllers;
    };
    return game;
}

}  // namespace

void RegisterInGameContent() {
    RegisterThemeArt(*PuzzleGame::Gameplay::DefaultTheme());
    GameTemplateRegistry::Register(PuzzleGame::UserProgress::kClassicGameId,
                                   ClassicGameWithKeyboard());
    PopupConfig& popups = PopupConfig::Main();
    RegisterEndOfGamePopups(popups);
    popups.Register(PopupType::Popup_Setting, MakeSettingPopupTemplate());
}

void BuildInGameScene(Engine::Scene&) {
    Engine::World& world = Engine::World::Current();

    Engine::Object* backdrop = AddCanvas(world, "Background Canvas", 0);
    Engine::UI::Image& background = UiParts::AddImage(*backdrop, "Background", "Background_Default",
                                                      {}, {}, UiPalette::kBackground);
    UiParts::Stretch(*background.GetObject());

    Engine::Object* gameCanvas = AddCanvas(world, "Game Canvas", 1);
    Engine::Object& gameArea = AddSafeArea(*gameCanvas);
    // The game is made here when the scene wakes; made first, it draws under the blocker.
    Engine::Object& gameHolder = UiParts::AddStretched(gameArea, "Game");
    Engine::Object& classicPanel = UiParts::AddStretched(gameArea, "Classic Panel");
    BuildPlayTopHud(classicPanel);
    Engine::Object& adventurePanel = UiParts::AddStretched(gameArea, "Adventure Panel");
    Engine::Object& fieldBlocker = UiParts::AddStretched(gameArea, "Field Blocker");
    // An invisible cover that takes the pointer while the end-of-game popups run.
    fieldBlocker.AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    fieldBlocker.SetActive(false);

    Engine::Object* popupCanvas = AddCanvas(world, "Popup Canvas", 100);
    auto* popups = world.CreateObject("Popup Controller")->AddComponent<PopupController>();
    popups->SetPopupCanvasTransform(&AddSafeArea(*popupCanvas));

    auto* flow = world.CreateObject("In Game Controller")->AddComponent<InGameController>();
    flow->gameConfig = &GameConfig::Current();
    flow->gameParent = &gameHolder;
    flow->fieldBlocker = &fieldBlocker;
    flow->classicModeUIPanelObject = &classicPanel;
    flow->adventureModeUIPanelObject = &adventurePanel;
}

}  // namespace App

/*
 * Registers the in-game content and then ties each scene name to the function that builds that
 * scene, so the world can find a builder by name.
 */
#include "app/Scenes.h"

#include "app/BootScene.h"
#include "app/InGameScene.h"
#include "app/MainScene.h"
#include "editor/MapToolScene.h"
#include "persistence/CommonText.h"

namespace App {

void RegisterScenes(Engine::World& world) {
    RegisterInGameContent();
    world.RegisterScene(kBootSceneName, BuildBootScene);
    world.RegisterScene(CommonText::NAME_SCENE_MAIN, BuildMainScene);
    world.RegisterScene(CommonText::NAME_SCENE_IN_GAME, BuildInGameScene);
    world.RegisterScene(PuzzleGame::MapTool::kMapToolSceneName,
                        PuzzleGame::MapTool::BuildMapToolScene);
}

}  // namespace App

#include "app/Scenes.h"

#include "app/InGameScene.h"
#include "persistence/CommonText.h"

namespace App {

void RegisterScenes(Engine::World& world) {
    RegisterInGameContent();
    world.RegisterScene(CommonText::NAME_SCENE_IN_GAME, BuildInGameScene);
}

}  // namespace App

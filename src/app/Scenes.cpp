#include "app/Scenes.h"

namespace App {

void RegisterScenes(Engine::World& world) {
    (void)world;
}

}  // namespace App

/*
 * Builds the boot scene's long-lived controller object by adding its components in order and hands
 * back the routine service among them.
 */
#include "app/boot/PersistentCarrier.h"

#include "ads/AdvertisementController.h"
#include "app/boot/PersistentControllerComponent.h"
#include "app/boot/QuitShortcut.h"
#include "framework/CoroutineManager.h"
#include "playkit/sound/SoundConfig.h"
#include "playkit/sound/SoundController.h"

namespace App {

Quillo::Util::CoroutineManager& CreatePersistentCarrier(Engine::World& world) {
    Engine::Object* carrier = world.CreateObject("Persistent Controller");
    auto* coroutines = carrier->AddComponent<Quillo::Util::CoroutineManager>();
    // Takes the routine service's pointer in its constructor, so that component has to be added
    // first.
    carrier->AddComponent<PersistentControllerComponent>(coroutines);
    carrier->AddComponent<SoundController>()->soundConfig = &SoundConfig::Main();
    carrier->AddComponent<AdvertisementController>();
    carrier->AddComponent<QuitShortcut>();
    return *coroutines;
}

}  // namespace App

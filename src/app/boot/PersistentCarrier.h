#pragma once
#include "platform/Object.h"
#include "platform/World.h"

namespace Quillo::Util {
class CoroutineManager;
}

namespace App {

// The object of the boot scene that survives every scene load: the routine service and the
// system component that declares it and the analytics client, the sound controller, the ad
// controller and the quit shortcut. Returns its routine service.
Quillo::Util::CoroutineManager& CreatePersistentCarrier(Engine::World& world);

}  // namespace App

/*
 * Provides one shared component on which other code can start and stop routines. Instance creates
 * the carrier on first use, Awake claims the instance_ slot, and OnDestroy frees it, so a later
 * call to Instance builds a new one.
 */
#include "framework/CoroutineManager.h"

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace Quillo::Util {

CoroutineManager* CoroutineManager::Instance() {
    if (!instance_) {
        Engine::World& world = Engine::World::Current();
        Engine::Object* carrier = world.CreateObject("CoroutineManager");
        world.DontDestroyOnLoad(carrier);
        // Awake sets instance_, so the return below relies on it having run by then.
        carrier->AddComponent<CoroutineManager>();
    }
    return instance_;
}

void CoroutineManager::Awake() {
    // A second manager removes its whole carrier object, not just itself, and leaves the first in
    // place.
    if (instance_ && instance_ != this) {
        Engine::Debug::LogError("Duplicate Coroutine Manager. " + GetObject()->Name());
        GetWorld().Destroy(GetObject());
        return;
    }
    instance_ = this;
}

void CoroutineManager::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the slot of the live manager.
    if (instance_ == this)
        instance_ = nullptr;
}

Engine::detail::WaitAwaiter CoroutineManager::WaitForOneSecond() const {
    return Engine::WaitSeconds(1);
}
Engine::detail::WaitAwaiter CoroutineManager::WaitForFrameEnd() const {
    return Engine::EndOfFrame();
}
Engine::detail::WaitAwaiter CoroutineManager::WaitForPhysicsStep() const {
    return Engine::NextFrame();
}

CoroutineHandle CoroutineManager::Coroutine(Engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void CoroutineManager::Stop(CoroutineHandle handle) {
    StopCoroutine(handle);
}

}  // namespace Quillo::Util

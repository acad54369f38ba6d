#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"

namespace Quillo::Util {

using CoroutineHandle = Engine::RoutineScheduler::Id;

// Runs routines for plain objects that cannot run them themselves.
class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;
    // Waits that routines can yield again and again.
    virtual Engine::detail::WaitAwaiter WaitForOneSecond() const = 0;
    virtual Engine::detail::WaitAwaiter WaitForFrameEnd() const = 0;
    virtual Engine::detail::WaitAwaiter WaitForPhysicsStep() const = 0;
    // Starts the routine on this service; it runs as long as the service's carrier lives.
    virtual CoroutineHandle Coroutine(Engine::Routine routine) = 0;
    virtual void Stop(CoroutineHandle handle) = 0;
};

class CoroutineManager : public Engine::Component, public ICoroutineManager {
public:
    // The live instance, made on a carrier named "CoroutineManager" that survives scene loads.
    static CoroutineManager* Instance();

    Engine::detail::WaitAwaiter WaitForOneSecond() const override;
    Engine::detail::WaitAwaiter WaitForFrameEnd() const override;
    // There is no physics step here; the next frame stands in for it.
    Engine::detail::WaitAwaiter WaitForPhysicsStep() const override;
    CoroutineHandle Coroutine(Engine::Routine routine) override;
    void Stop(CoroutineHandle handle) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline CoroutineManager* instance_ = nullptr;
};

}  // namespace Quillo::Util

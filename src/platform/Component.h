#pragma once
#include <cstddef>
#include <memory>

#include "platform/Liveness.h"
#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"

namespace Engine {

class Object;
class World;

// A behaviour attached to an object. The world calls, in this order:
//   Awake      when created on an active object (or when the object first becomes active);
//   OnEnable   right after Awake and whenever it becomes active and enabled again;
//   Start      once, just before its first frame (never during creation);
//   Update     every frame while active and enabled;
//   OnDisable  when it stops being active and enabled;
//   OnDestroy  when destroyed, if Awake ran;
// and the application's focus, pause and quit calls while active and enabled.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* GetObject() const { return object_; }
    World& GetWorld() const;

    // What the interface's draw walk, which visits every component every frame, needs to know
    // of a component without casting it: the few kinds it acts on name themselves.
    enum UiRole : unsigned char { kGraphic = 1, kCanvasGroup = 2, kLayoutGroup = 4 };
    bool HasUiRole(UiRole role) const { return (uiRoles_ & role) != 0; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Liveness token: expires when this component is destroyed.
    std::weak_ptr<const void> Token() const { return liveness_.Token(); }

    RoutineScheduler::Id StartCoroutine(Routine routine);
    void StopCoroutine(RoutineScheduler::Id id);
    void StopAllCoroutines();

protected:
    Component() = default;
    void AddUiRole(UiRole role) { uiRoles_ = static_cast<unsigned char>(uiRoles_ | role); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Most components have nothing to do each frame; the first call of this one, not
    // overridden, takes the component out of the frame loop. An override never calls it.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    Liveness liveness_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
    bool started_ = false;
    bool startQueued_ = false;
    unsigned char uiRoles_ = 0;
    std::size_t startQueueIndex_ = 0;  // place in the world's start queue while queued
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    std::size_t registryIndex_ = 0;  // place in the world's creation order
    std::size_t updateIndex_ = 0;    // place in the world's update order
};

}  // namespace Engine

#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/TypeName.h"
#include "platform/World.h"

namespace Quillo {

// A scene component of which one instance is wanted, reached from anywhere through Instance().
// When a second one is created the newest wins and the older one is destroyed.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    static bool IsLive() { return instanciated_; }

    // The live instance; found in the loaded scenes, or made on a hidden carrier that survives
    // scene loads when there is none.
    static T* Instance() {
        if (instanciated_)
            return instance_;
        if (!instance_) {
            Engine::World& world = Engine::World::Current();
            instance_ = world.FindObjectOfType<T>();
            if (!instance_) {
                Engine::Object* carrier = world.CreateObject(Engine::TypeName<T>());
                world.DontDestroyOnLoad(carrier);
                instance_ = carrier->AddComponent<T>();
            }
        }
        instanciated_ = true;
        return instance_;
    }

protected:
    // Subclasses that need their own creation or destruction steps call these first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
            instanciated_ = true;
        } else if (instance_ != self) {
            Engine::Debug::LogWarning("Singleton " + Engine::TypeName<T>() + " is already exists.");
            GetWorld().Destroy(instance_);
            instance_ = self;
        }
    }

    void OnDestroy() override {
        instance_ = nullptr;
        instanciated_ = false;
    }

private:
    static inline T* instance_ = nullptr;
    static inline bool instanciated_ = false;
};

}  // namespace Quillo

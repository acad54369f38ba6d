#pragma once
#include <vector>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/World.h"

// A pool of one kind of pooled effect (score toasts, line-clear flashes) under one parent: an
// effect is reused once it has stopped playing, and the pool grows only when all are busy.
template <class T>
class EffectPool {
public:
    EffectPool() = default;
    EffectPool(Engine::Template prefab, Engine::Object* parent)
        : prefab_(std::move(prefab)), parent_(parent) {}

    // The first effect that is not playing, or a new one; shown, and so playing from now on.
    // nullptr when the template makes no T.
    T* Get() {
        for (T* effect : effects_) {
            if (!effect->IsPlaying()) {
                effect->GetObject()->SetActive(true);
                return effect;
            }
        }
        Engine::World& world = Engine::World::Current();
        Engine::Object* object = world.Instantiate(prefab_, parent_);
        T* effect = object->GetComponent<T>();
        if (!effect) {
            world.DestroyImmediate(object);
            return nullptr;
        }
        object->SetActive(true);
        effects_.push_back(effect);
        return effect;
    }

    const std::vector<T*>& Effects() const { return effects_; }

private:
    Engine::Template prefab_;
    Engine::Object* parent_ = nullptr;
    std::vector<T*> effects_;
};

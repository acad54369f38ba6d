#pragma once
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "screens/hud/TweenObject.h"

// The pool of flying icons of a scene.
class TweenObjectController : public Quillo::MonoSingleton<TweenObjectController> {
public:
    enum class TweenType { None = 0, Sling = 1 };

    // The first inactive icon of the type's list, or a new one from its template under the
    // container; nullptr (with an error line) for a type without a list or a template that
    // makes no T.
    template <class T>
    T* GetTweenObject(TweenType tweenType) {
        Engine::Object* object = Take(tweenType);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Hides the icon; it is free for the next GetTweenObject.
    void ReturnTweenObject(TweenObject* tweenObject);

    // Scene set-up.
    Engine::Object* tweenContainerTransform = nullptr;
    Engine::Template slingTweenObjectTemplate;

    const std::vector<Engine::Object*>& SlingTweenObjects() const { return slingTweenObjects; }

private:
    Engine::Object* Take(TweenType tweenType);

    std::vector<Engine::Object*> slingTweenObjects;
};

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/Math.h"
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

    // Flies a sling icon showing `sprite` between two world positions (canvas units, as
    // RectGeometry's), swinging `pullPower` world units back first and landing after `duration`
    // seconds; on landing the icon returns to the pool, then `onLand` runs. False, with nothing
    // sent, when the pool has no icon to give.
    bool SendSling(Engine::Vec2 fromWorld, Engine::Vec2 toWorld, const std::string& sprite,
                   float pullPower, float duration, std::function<void()> onLand);

    // Scene set-up.
    Engine::Object* tweenContainerTransform = nullptr;
    Engine::Template slingTweenObjectTemplate;
    // Canvas units to a world unit of pull: the flights' pull powers are the design's, made for
    // a screen about 19 world units tall.
    float worldUnit = 1;

    const std::vector<Engine::Object*>& SlingTweenObjects() const { return slingTweenObjects; }

private:
    Engine::Object* Take(TweenType tweenType);

    std::vector<Engine::Object*> slingTweenObjects;
};

#include "screens/hud/TweenObjectController.h"

#include "platform/Log.h"
#include "platform/World.h"

void TweenObjectController::ReturnTweenObject(TweenObject* tweenObject) {
    if (tweenObject)
        tweenObject->GetObject()->SetActive(false);
}

Engine::Object* TweenObjectController::Take(TweenType tweenType) {
    if (tweenType != TweenType::Sling) {
        Engine::Debug::LogError("System: No flying icons of this tween type");
        return nullptr;
    }
    for (Engine::Object* object : slingTweenObjects) {
        if (!object->ActiveSelf())
            return object;
    }
    if (!slingTweenObjectTemplate.build) {
        Engine::Debug::LogError("System: No flying icon template");
        return nullptr;
    }
    Engine::Object* object =
        GetWorld().Instantiate(slingTweenObjectTemplate, tweenContainerTransform);
    slingTweenObjects.push_back(object);
    return object;
}

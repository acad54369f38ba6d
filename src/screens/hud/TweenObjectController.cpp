/*
 * Lends out flying icons and sends them on sling flights. An icon's active flag is the pool's only
 * record of use: Take looks for an inactive one, MoveToPosition activates it, and
 * ReturnTweenObject hides it again.
 */
#include "screens/hud/TweenObjectController.h"

#include "platform/Log.h"
#include "platform/RectGeometry.h"
#include "platform/World.h"
#include "screens/hud/SlingTweenObject.h"

void TweenObjectController::ReturnTweenObject(TweenObject* tweenObject) {
    if (tweenObject)
        tweenObject->GetObject()->SetActive(false);
}

bool TweenObjectController::SendSling(Engine::Vec2 fromWorld, Engine::Vec2 toWorld,
                                      const std::string& sprite, float pullPower, float duration,
                                      std::function<void()> onLand) {
    auto* sling = GetTweenObject<SlingTweenObject>(TweenType::Sling);
    if (!sling || !sling->offsetTransform)
        return false;
    const Engine::Object& offset = *sling->offsetTransform;
    // The pull is scaled to canvas units: a power of 2 at a worldUnit of 100 swings towards a
    // point 200 units back.
    sling->Init(Engine::RectGeometry::AnchoredPositionAt(offset, fromWorld), pullPower * worldUnit,
                duration, sprite);
    // The flight dies with its icon, and the icon with the pool's scene; the pool itself may
    // go first at a teardown.
    sling->CompleteAction = [pool = Token(), this, sling, onLand = std::move(onLand)] {
        // The icon goes back before onLand runs, so a flight sent from onLand can reuse it. The
        // token is tested before `this` is touched.
        if (!pool.expired())
            ReturnTweenObject(sling);
        if (onLand)
            onLand();
    };
    sling->MoveToPosition(Engine::RectGeometry::AnchoredPositionAt(offset, toWorld));
    return true;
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
    // Reached only when every icon is in flight, so the list grows to the largest number flying at
    // once and does not shrink.
    Engine::Object* object =
        GetWorld().Instantiate(slingTweenObjectTemplate, tweenContainerTransform);
    slingTweenObjects.push_back(object);
    return object;
}

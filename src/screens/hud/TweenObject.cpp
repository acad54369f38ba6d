#include "screens/hud/TweenObject.h"

#include "platform/Object.h"
#include "platform/ui/Image.h"

void TweenObject::Init(Engine::Vec2 position, const std::string& sprite) {
    startPosition = position;
    SetPosition(position);
    if (iconImage)
        iconImage->SetSprite(sprite);
}

void TweenObject::MoveToPosition(Engine::Vec2 target) {
    target_ = target;
    SetPosition(target);
    Complete();
}

Engine::Vec2 TweenObject::Position() const {
    return offsetTransform ? offsetTransform->Rect().anchoredPosition : Engine::Vec2{};
}

void TweenObject::SetPosition(Engine::Vec2 position) {
    if (offsetTransform)
        offsetTransform->Rect().anchoredPosition = position;
}

void TweenObject::Complete() {
    // The action may hand this icon back to its pool and set a new one, so it runs from a copy.
    const std::function<void()> action = CompleteAction;
    if (action)
        action();
}

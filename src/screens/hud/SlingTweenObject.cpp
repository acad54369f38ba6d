/*
 * Flies an icon along a curve that first dips away from the target, driven by one eased tween from
 * 0 to 1.
 */
#include "screens/hud/SlingTweenObject.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/Tweens.h"

// With start 0, pull -100 and target 1000, v = 0.05 gives -2.25, 0.5 gives 225 and 1 gives 1000:
// the pull point bends the path but is not reached.
Engine::Vec2 SlingPathPoint(Engine::Vec2 start, Engine::Vec2 pull, Engine::Vec2 target, float v) {
    return start + (Engine::Lerp(pull, target, v) - start) * v;
}

void SlingTweenObject::Init(Engine::Vec2 position, float power, float duration,
                            const std::string& sprite) {
    TweenObject::Init(position, sprite);
    pullPower = power;
    tweenDuration = duration;
}

void SlingTweenObject::MoveToPosition(Engine::Vec2 target) {
    GetObject()->SetActive(true);
    target_ = target;
    const Engine::Vec2 current = Position();
    const Engine::Vec2 toTarget = target - current;
    const float distance = toTarget.Length();
    // An icon already at its target has no direction; the zero vector avoids a division by zero
    // and leaves out the pull.
    const Engine::Vec2 direction = distance > 0.00001f ? toTarget / distance : Engine::Vec2{};
    const Engine::Vec2 pull = current - direction * pullPower;
    const Engine::Vec2 start = startPosition;
    if (tween_)
        tween_->Kill();
    tween_ = Engine::Tweens::FromTo<float>(
        0.0f,
        [this, start, pull, target](float value) {
            SetPosition(SlingPathPoint(start, pull, target, std::clamp(value, 0.0f, 1.0f)));
        },
        1.0f, tweenDuration);
    tween_->SetEase(Engine::Ease::InCubic).SetLink(Token()).OnComplete([this, target] {
        SetPosition(target);
        Complete();
    });
}

#pragma once
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/World.h"

// Tweens made and started on the current world's tween manager.
namespace Engine::Tweens {

template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                  double duration) {
    return World::Current().Tweens().Add(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

template <class T>
std::shared_ptr<ValueTween<T>> FromTo(T start, std::function<void(T)> setter, T end,
                                      double duration) {
    return World::Current().Tweens().Add(
        std::make_shared<ValueTween<T>>(start, std::move(setter), end, duration));
}

inline std::shared_ptr<Sequence> NewSequence() {
    return World::Current().Tweens().Add(std::make_shared<Sequence>());
}

// A span with no effect, for sequences and timers.
inline TweenHandle Interval(double duration) {
    return World::Current().Tweens().Add(std::make_shared<IntervalTween>(duration));
}

// Calls `callback` once after `delay` seconds; real time unless told otherwise.
inline TweenHandle DelayedCall(double delay, Tween::Callback callback,
                               bool ignoreTimeScale = true) {
    TweenHandle call = Interval(delay);
    call->OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return call;
}

// Moves an object's anchored position; dies with the object.
inline TweenHandle LocalMove(Object& object, Vec2 end, double duration) {
    Object* target = &object;
    auto tween =
        To<Vec2>([target] { return target->Rect().anchoredPosition; },
                 [target](Vec2 value) { target->Rect().anchoredPosition = value; }, end, duration);
    tween->SetLink(object.Token());
    return tween;
}

inline TweenHandle Scale(Object& object, Vec2 end, double duration) {
    Object* target = &object;
    auto tween = To<Vec2>([target] { return target->Rect().scale; },
                          [target](Vec2 value) { target->Rect().scale = value; }, end, duration);
    tween->SetLink(object.Token());
    return tween;
}

}  // namespace Engine::Tweens

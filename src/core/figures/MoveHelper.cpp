/*
 * Runs short motions as coroutines owned by a component. The lerp, scale, move and rotation calls
 * wrap their target in a progress callback and go through Glide, which starts GlideRoutine on the
 * clock of the owner's world; DelayedCall has a routine of its own. The id handed back is the one
 * StartCoroutine gives.
 */
#include "core/figures/MoveHelper.h"

#include "platform/Clock.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace PuzzleGame::Gameplay {
namespace {

// Frame times summed in floating point fall a hair short of the duration they add up to (six
// frames of 1/60 s make 0.09999...); that hair must not cost a glide an extra frame.
constexpr double kTimeTolerance = 1e-6;

// The callbacks are taken by value so that they live in the coroutine's frame; references to the
// caller's temporaries would dangle after the first suspension.
Engine::Routine GlideRoutine(const Engine::Clock* clock, double duration,
                             std::function<void(float)> apply, std::function<void()> onComplete) {
    // Starting from the current frame's delta makes a 0.1 s glide at 60 frames per second apply
    // 1/6 to 5/6 on five frames and finish on the sixth. A first frame at least as long as the
    // duration skips the loop, and so does a zero duration, which therefore never reaches the
    // division.
    for (double elapsed = clock->DeltaTime(); elapsed < duration - kTimeTolerance;
         elapsed += clock->DeltaTime()) {
        apply(static_cast<float>(elapsed / duration));
        co_await Engine::NextFrame();
    }
    // The end value is applied outside the loop, so it lands exactly however the frame times add
    // up, and before onComplete can look at it.
    apply(1.0f);
    if (onComplete)
        onComplete();
}

Engine::Routine DelayedRoutine(double delay, std::function<void()> action) {
    co_await Engine::WaitSeconds(delay);
    action();
}

}  // namespace

MoveHelper::Id MoveHelper::Glide(Engine::Component& owner, double duration,
                                 std::function<void(float)> apply,
                                 std::function<void()> onComplete) {
    return owner.StartCoroutine(GlideRoutine(&owner.GetWorld().GetClock(), duration,
                                             std::move(apply), std::move(onComplete)));
}

MoveHelper::Id MoveHelper::DoLerp(Engine::Component& owner, Engine::Vec2 from, Engine::Vec2 to,
                                  std::function<void(Engine::Vec2)> onUpdate) {
    return Glide(owner, kMoveDuration, [from, to, onUpdate = std::move(onUpdate)](float t) {
        onUpdate(Engine::Lerp(from, to, t));
    });
}

MoveHelper::Id MoveHelper::DoLocalScale(Engine::Component& owner, Engine::Object& target,
                                        Engine::Vec2 to, std::function<void()> onComplete) {
    // The target must live as long as the glide, because the callback keeps a bare pointer and the
    // routine is tied to the owner, not to the target.
    Engine::Object* object = &target;
    const Engine::Vec2 from = target.Rect().scale;
    return Glide(
        owner, kMoveDuration,
        [object, from, to](float t) { object->Rect().scale = Engine::Lerp(from, to, t); },
        std::move(onComplete));
}

MoveHelper::Id MoveHelper::DoLocalMove(Engine::Component& owner, Engine::Object& target,
                                       Engine::Vec2 to) {
    Engine::Object* object = &target;
    // The start is read once, at the call, so a move begun while the object is part-way sets off
    // from where it stands.
    const Engine::Vec2 from = target.Rect().anchoredPosition;
    return Glide(owner, kMoveDuration, [object, from, to](float t) {
        object->Rect().anchoredPosition = Engine::Lerp(from, to, t);
    });
}

MoveHelper::Id MoveHelper::DoRotation(Engine::Component& owner, Engine::Object& target, float to,
                                      std::function<void()> onComplete) {
    Engine::Object* object = &target;
    const float from = target.Rect().rotation;
    return Glide(
        owner, kRotationDuration,
        [object, from, to](float t) { object->Rect().rotation = Engine::Lerp(from, to, t); },
        std::move(onComplete));
}

MoveHelper::Id MoveHelper::DelayedCall(Engine::Component& owner, double delay,
                                       std::function<void()> action) {
    return owner.StartCoroutine(DelayedRoutine(delay, std::move(action)));
}

}  // namespace PuzzleGame::Gameplay

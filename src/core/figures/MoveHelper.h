#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RoutineScheduler.h"

namespace Engine {
class Object;
}

namespace PuzzleGame::Gameplay {

// Short timed motions and delayed calls. Each runs as a routine of the component that starts
// it (and stops with that component's object): it advances once per frame by the frame's game
// time, the frame it starts on included, and finishes exactly on the end value.
class MoveHelper {
public:
    using Id = Engine::RoutineScheduler::Id;
    static constexpr double kMoveDuration = 0.1;
    static constexpr double kRotationDuration = 0.15;

    // onUpdate gets the linear blend of `from` and `to` for 0.1 s, then `to`.
    static Id DoLerp(Engine::Component& owner, Engine::Vec2 from, Engine::Vec2 to,
                     std::function<void(Engine::Vec2)> onUpdate);
    static Id DoLocalScale(Engine::Component& owner, Engine::Object& target, Engine::Vec2 to,
                           std::function<void()> onComplete);
    static Id DoLocalMove(Engine::Component& owner, Engine::Object& target, Engine::Vec2 to);
    static Id DoRotation(Engine::Component& owner, Engine::Object& target, float to,
                         std::function<void()> onComplete);
    static Id DelayedCall(Engine::Component& owner, double delay, std::function<void()> action);

    // The motion behind the others: `apply` gets the linear progress 0..1 each frame for
    // `duration` seconds, 1 exactly at the end, then `onComplete` runs.
    static Id Glide(Engine::Component& owner, double duration, std::function<void(float)> apply,
                    std::function<void()> onComplete = {});
};

}  // namespace PuzzleGame::Gameplay

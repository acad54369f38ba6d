#pragma once
#include "platform/Tween.h"
#include "screens/hud/TweenObject.h"

// A flying icon that first swings back, away from its target, then flies to it.
class SlingTweenObject : public TweenObject {
public:
    void Init(Engine::Vec2 position, float pullPower, float duration, const std::string& sprite);
    void MoveToPosition(Engine::Vec2 target) override;

    float pullPower = 1;

private:
    Engine::TweenHandle tween_;
};

// The sling's path at progress v in [0, 1]: S + (lerp(P, T, v) - S) * v, from the start S
// through the pull point P to the target T.
Engine::Vec2 SlingPathPoint(Engine::Vec2 start, Engine::Vec2 pull, Engine::Vec2 target, float v);

/*
 * Runs the busy state of a pooled effect: enabling it starts listening to the animator's marks,
 * and the end mark hides it again.
 */
#include "playkit/effects/PooledEffect.h"

#include "platform/Object.h"
#include "platform/ui/Animator.h"

void PooledEffect::OnEnable() {
    isPlaying_ = true;
    if (Engine::UI::Animator* animator = EffectAnimator()) {
        markSubscription_ = {animator->OnAnimationMark(),
                             [this](const std::string& mark) { OnAnimationMark(mark); }};
    }
}

void PooledEffect::OnDisable() {
    markSubscription_.Reset();
}

void PooledEffect::OnAnimationMark(const std::string& mark) {
    if (mark == kEffectEndMark)
        OnEffectEnd();
}

void PooledEffect::OnEffectEnd() {
    // EffectPool::Get hands out only effects that are not playing, so without this the toast or
    // flash would never be reused.
    isPlaying_ = false;
    GetObject()->SetActive(false);
}

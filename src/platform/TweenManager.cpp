/*
 * Advances its tweens in the order they were added, then drops those that ended or were taken over
 * by a sequence.
 */
#include "platform/TweenManager.h"

#include <algorithm>

namespace Engine {

TweenManager::~TweenManager() {
    tweens_.clear();
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    // Tweens made during this update start moving on the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the handle, since a callback may add tweens and reallocate the vector.
        TweenHandle tween = tweens_[i];
        if (tween->nested_ || !tween->IsActive())
            continue;
        tween->Advance(tween->IgnoresTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(tweens_,
                  [](const TweenHandle& tween) { return tween->nested_ || !tween->IsActive(); });
}

void TweenManager::KillAll() {
    // Taken out first, so a tween added by an onKill_ callback goes to the fresh list and
    // survives.
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& tween : tweens)
        tween->Kill();
}

std::size_t TweenManager::Count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& tween) {
        return !tween->nested_ && tween->IsActive();
    });
}

}  // namespace Engine

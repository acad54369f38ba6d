#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Engine::UI {
class Animator;
}

// A short-lived effect kept in a pool: busy from the moment it is enabled until its animation
// reaches the mark "OnEffectEnd", which hides it and frees it for the next use.
class PooledEffect : public Engine::Component {
public:
    static constexpr const char* kEffectEndMark = "OnEffectEnd";

    bool IsPlaying() const { return isPlaying_; }
    void OnEffectEnd();

protected:
    // The animation that announces the end mark.
    virtual Engine::UI::Animator* EffectAnimator() const = 0;
    // A mark of the effect animation; the end mark ends the effect.
    virtual void OnAnimationMark(const std::string& mark);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isPlaying_ = false;
    Engine::EventSubscription<const std::string&> markSubscription_;
};

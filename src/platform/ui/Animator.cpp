/*
 * Drives a ClipPlayback every frame in two ways: Animator chooses the clip through states, flags
 * and triggers, while AnimationPlayer plays a clip by name on request. Both gather the marks
 * passed in a local list during the step and announce them last, when their own state is settled,
 * so a handler can call Play or destroy the component.
 */
#include "platform/ui/Animator.h"

#include "platform/Object.h"
#include "platform/World.h"

namespace Engine::UI {
namespace {
float FrameDelta(const Component& component, bool unscaled) {
    const Clock& clock = component.GetWorld().GetClock();
    return static_cast<float>(unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

// Marks are announced once the step is over, so a handler may start another clip.
void Announce(const Component& owner, Event<const std::string&>& event,
              const std::vector<std::string>& marks) {
    if (marks.empty())
        return;  // most steps pass no mark
    // A handler may destroy the component, and the event with it, so the token is tested before
    // every mark.
    const auto token = owner.Token();
    for (const std::string& mark : marks) {
        if (token.expired())
            return;
        event.Invoke(mark);
    }
}
}  // namespace

void Animator::AddState(std::string name, AnimationClip clip) {
    // The first state added becomes the default when none has been named yet.
    if (defaultState_.empty())
        defaultState_ = name;
    states_[std::move(name)] = std::move(clip);
}

void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = flags_.find(name);
    // A flag that was never set reads as false, so a condition asking for false holds for it.
    return it != flags_.end() && it->second;
}

bool Animator::Play(const std::string& state) {
    if (!HasState(state))
        return false;
    Enter(state);
    return true;
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    // The playback points at the clip inside states_, so that entry must stay in place while it
    // plays.
    playback_.Start(&states_.at(state), *GetObject());
}

void Animator::OnEnable() {
    // Enabling again starts over in the default state, whatever state was current before.
    if (!defaultState_.empty() && HasState(defaultState_))
        Enter(defaultState_);
}

bool Animator::Allows(const AnimatorTransition& transition) const {
    if (!transition.from.empty() && transition.from != current_)
        return false;
    if (!transition.trigger.empty() && !IsTriggerSet(transition.trigger))
        return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        if (GetBool(condition.flag) != condition.value)
            return false;
    }
    // Finished() is false for a looping clip, so such a state cannot be left by an atEnd
    // transition.
    if (transition.atEnd && !playback_.Finished())
        return false;
    return HasState(transition.to);
}

void Animator::Update() {
    // States added after the animator was enabled: it begins in its default state now.
    if (current_.empty() && HasState(defaultState_))
        Enter(defaultState_);
    // Transitions from any state are looked at before those of the current state.
    const AnimatorTransition* chosen = nullptr;
    // The first pass takes only transitions with an empty from, the second only the rest; within a
    // pass the first one added that is allowed wins. At most one transition is taken per frame.
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (const AnimatorTransition& transition : transitions_) {
            if (transition.from.empty() != (pass == 0))
                continue;
            if (Allows(transition)) {
                chosen = &transition;
                break;
            }
        }
    }
    if (chosen) {
        // Only the trigger of the chosen transition is used up; others stay set for later frames.
        if (!chosen->trigger.empty())
            ResetTrigger(chosen->trigger);
        Enter(chosen->to);
    }
    if (current_.empty())
        return;
    std::vector<std::string> marks;
    // Runs in the same frame as a transition, so a state just entered already moves on by this
    // frame's delta.
    playback_.Advance(FrameDelta(*this, unscaledTime_), *GetObject(), marks);
    Announce(*this, onMark_, marks);
}

void AnimationPlayer::AddClip(AnimationClip clip) {
    std::string name = clip.Name();
    clips_[std::move(name)] = std::move(clip);
}

const AnimationClip* AnimationPlayer::GetClip(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool AnimationPlayer::Play(const std::string& name) {
    const AnimationClip* clip = GetClip(name);
    // An unknown name leaves the clip that is playing untouched.
    if (!clip)
        return false;
    current_ = name;
    playing_ = true;
    playback_.Start(clip, *GetObject());
    return true;
}

void AnimationPlayer::Stop() {
    // The object keeps the pose it has; a later Play begins from time 0.
    playing_ = false;
}

void AnimationPlayer::Update() {
    if (!playing_)
        return;
    std::vector<std::string> marks;
    // Stored before the marks are announced: a handler that calls Play sets playing_ to true, and
    // a later assignment would undo it.
    playing_ = playback_.Advance(FrameDelta(*this, unscaledTime_), *GetObject(), marks);
    Announce(*this, onMark_, marks);
}

}  // namespace Engine::UI

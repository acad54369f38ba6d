#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/AnimationClip.h"

namespace Engine::UI {

// A bool flag a transition needs.
struct AnimatorCondition {
    std::string flag;
    bool value = true;
};

// A way from one state to another: from a named state (empty: from any state), when its
// trigger is set (empty: none needed), its flags hold, and, with `atEnd`, the state's clip has
// run out. A transition that fires consumes its trigger.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::vector<AnimatorCondition> conditions;
    bool atEnd = false;
};

// An animation controller: states playing clips, moved between by named triggers and bool
// flags. A trigger stays set until a transition uses it or it is reset. Clip marks are
// announced through OnAnimationMark. Runs on game time unless told to use real time.
class Animator : public Component {
public:
    void AddState(std::string name, AnimationClip clip);
    void AddTransition(AnimatorTransition transition);
    // The state entered when the animator is enabled; the first state added by default.
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    void SetBool(const std::string& name, bool value) { flags_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Enters a state at once; false for a state the animator does not have.
    bool Play(const std::string& state);
    const std::string& CurrentState() const { return current_; }
    float StateTime() const { return playback_.Time(); }
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }

    void SetUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    Event<const std::string&>& OnAnimationMark() { return onMark_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Allows(const AnimatorTransition& transition) const;
    void Enter(const std::string& state);

    std::map<std::string, AnimationClip> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::string current_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> flags_;
    ClipPlayback playback_;
    bool unscaledTime_ = false;
    Event<const std::string&> onMark_;
};

// Plays clips by name, one at a time (a popup's open, idle and close clips).
class AnimationPlayer : public Component {
public:
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(const std::string& name) const;
    // Starts the clip from its beginning; false for a clip the player does not have.
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentClip() const { return current_; }

    void SetUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    Event<const std::string&>& OnAnimationMark() { return onMark_; }

protected:
    void Update() override;

private:
    std::map<std::string, AnimationClip> clips_;
    std::string current_;
    ClipPlayback playback_;
    bool playing_ = false;
    bool unscaledTime_ = false;
    Event<const std::string&> onMark_;
};

}  // namespace Engine::UI

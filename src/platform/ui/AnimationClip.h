#pragma once
#include <string>
#include <vector>

#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {

// What a track animates on its target. Values are absolute, as the clip states them: animate
// a child whose transform the code leaves alone when the code also places the object.
enum class AnimatedProperty {
    Scale,  // both axes
    ScaleX,
    ScaleY,
    PositionX,  // anchored position
    PositionY,
    Rotation,  // degrees
    Alpha,     // the target's canvas group (added when missing)
    Active,    // shown above 0.5
};

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // from this key to the next
};

// One property of one object (by a path of names below the animated object; empty: itself).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<Keyframe> keys;  // by time

    float Sample(float time) const;
};

// A named moment of a clip; the player announces it when its time is passed.
struct AnimationMark {
    float time = 0;
    std::string name;
};

// A small procedural animation: tracks of keyframes, a length, marks, and whether it loops.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    AnimationClip& SetLoop(bool loop) {
        loop_ = loop;
        return *this;
    }
    AnimationClip& Add(AnimationTrack track);
    AnimationClip& Add(std::vector<AnimationTrack> tracks);
    AnimationClip& AddMark(float time, std::string name);

    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationMark>& Marks() const { return marks_; }

    // Writes every track's value at `time` (seconds into the clip) onto `root` and its children.
    void Apply(Object& root, float time) const;

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationMark> marks_;
};

// A clip being played: its time, and the marks passed since the last step.
class ClipPlayback {
public:
    void Start(const AnimationClip* clip, Object& root);
    // Advances by `delta`, applies the clip and adds the name of every mark passed to `marks`.
    // True while the clip has time left (always for a looping clip).
    bool Advance(float delta, Object& root, std::vector<std::string>& marks);
    const AnimationClip* Clip() const { return clip_; }
    float Time() const { return time_; }
    bool Finished() const { return clip_ && !clip_->Loop() && time_ >= clip_->Length(); }

private:
    void CollectMarks(float from, float to, std::vector<std::string>& marks) const;

    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    bool reportedStart_ = false;
};

// Ready-made tracks for the usual effects.
namespace Clips {
AnimationTrack ScalePop(float duration, float from = 0.0f, float peak = 1.15f, float to = 1.0f,
                        std::string path = {});
AnimationTrack Fade(float duration, float from, float to, std::string path = {},
                    Ease ease = Ease::Linear);
std::vector<AnimationTrack> Move(float duration, Vec2 from, Vec2 to, Ease ease = Ease::OutQuad,
                                 std::string path = {});
// A horizontal shake around `center` that dies down over `swings` swings.
AnimationTrack Shake(float duration, float amplitude, int swings = 6, float center = 0,
                     std::string path = {});
// Fades down and up `times` times, ending visible.
AnimationTrack Blink(float duration, int times, float low = 0.3f, std::string path = {});
// One value held for the whole clip.
AnimationTrack Hold(AnimatedProperty property, float value, std::string path = {});
}  // namespace Clips

}  // namespace Engine::UI

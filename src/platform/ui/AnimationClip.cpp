/*
 * Turns keyframes into property values on an object tree and moves a clip through time. A clip
 * holds only data, sorted as it is added, while the running time lives in ClipPlayback, so several
 * playbacks can share one clip. Each Advance works out the new time, has the clip sample every
 * track there and write the values, then collects the names of the marks passed. The Clips
 * functions at the end build tracks for common effects.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasGroup.h"

namespace Engine::UI {

float AnimationTrack::Sample(float time) const {
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    // Finds the first key not before the time and blends from the key ahead of it, using that
    // earlier key's ease. With keys at 0.2 and 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25. The
    // search relies on the keys being in time order, which Add sees to.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& next = keys[i];
        if (time > next.time)
            continue;
        const Keyframe& previous = keys[i - 1];
        const float span = next.time - previous.time;
        const float t = span > 0 ? (time - previous.time) / span : 1.0f;
        return Lerp(previous.value, next.value, Evaluate(previous.ease, t));
    }
    // Past the last key its value is held.
    return keys.back().value;
}

AnimationClip& AnimationClip::Add(AnimationTrack track) {
    // Stable, so two keys at the same time keep their given order; such a pair makes a jump from
    // the first value to the second.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Add(std::vector<AnimationTrack> tracks) {
    for (auto& track : tracks)
        Add(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddMark(float time, std::string name) {
    marks_.push_back({time, std::move(name)});
    // Keeps marks in time order, which is the order CollectMarks reports them in.
    std::stable_sort(
        marks_.begin(), marks_.end(),
        [](const AnimationMark& a, const AnimationMark& b) { return a.time < b.time; });
    return *this;
}

void AnimationClip::Apply(Object& root, float time) const {
    // Tracks are written in the order they were added, so of two that drive the same property the
    // later one wins.
    for (const AnimationTrack& track : tracks_) {
        Object* target = track.path.empty() ? &root : root.Find(track.path);
        // A path that finds no object skips its track; the others still apply.
        if (!target)
            continue;
        const float value = track.Sample(time);
        RectTransform& rect = target->Rect();
        switch (track.property) {
            case AnimatedProperty::Scale:
                rect.scale = {value, value};
                break;
            case AnimatedProperty::ScaleX:
                rect.scale.x = value;
                break;
            case AnimatedProperty::ScaleY:
                rect.scale.y = value;
                break;
            case AnimatedProperty::PositionX:
                rect.anchoredPosition.x = value;
                break;
            case AnimatedProperty::PositionY:
                rect.anchoredPosition.y = value;
                break;
            case AnimatedProperty::Rotation:
                rect.rotation = value;
                break;
            case AnimatedProperty::Alpha: {
                auto* group = target->GetComponent<CanvasGroup>();
                if (!group)
                    group = target->AddComponent<CanvasGroup>();
                group->SetAlpha(value);
                break;
            }
            case AnimatedProperty::Active:
                target->SetActive(value > 0.5f);
                break;
        }
    }
}

void ClipPlayback::Start(const AnimationClip* clip, Object& root) {
    // Only the pointer is kept: the clip must outlive the playback or be replaced by another
    // Start.
    clip_ = clip;
    time_ = 0;
    reportedStart_ = false;
    // Shows the first pose at once instead of at the next Advance. Marks at time 0 wait for that
    // Advance.
    if (clip_)
        clip_->Apply(root, 0);
}

void ClipPlayback::CollectMarks(float from, float to, std::vector<std::string>& marks) const {
    for (const AnimationMark& mark : clip_->Marks()) {
        // The range leaves out its start so that a mark on the border of two steps is reported
        // once. A mark at 0 would then never be reported, hence this exception, open until the
        // first step of a round has run.
        const bool atStart = !reportedStart_ && mark.time <= 0 && from <= 0;
        if ((mark.time > from || atStart) && mark.time <= to)
            marks.push_back(mark.name);
    }
}

bool ClipPlayback::Advance(float delta, Object& root, std::vector<std::string>& marks) {
    if (!clip_)
        return false;
    const float length = clip_->Length();
    const float from = time_;
    float to = from + delta;
    // A looping clip of length 0 takes the path below, as fmod by zero yields no usable time.
    if (clip_->Loop() && length > 0) {
        if (to >= length) {
            // A step over the end is reported in two parts. With length 1, from 0.9 and delta 0.3,
            // marks after 0.9 up to 1.0 come first, then time wraps to 0.2 and marks from 0 to 0.2
            // follow. The start flag is cleared between the two, so marks at 0 count again for the
            // new round.
            CollectMarks(from, length, marks);
            reportedStart_ = false;
            to = std::fmod(to, length);
            clip_->Apply(root, to);
            CollectMarks(0, to, marks);
        } else {
            clip_->Apply(root, to);
            CollectMarks(from, to, marks);
        }
        reportedStart_ = true;
        time_ = to;
        return true;
    }
    // Stops exactly at the length, which is what Finished() tests for; marks placed beyond it are
    // not reported.
    to = std::min(to, length);
    time_ = to;
    clip_->Apply(root, to);
    CollectMarks(from, to, marks);
    reportedStart_ = true;
    return to < length;
}

namespace Clips {

AnimationTrack ScalePop(float duration, float from, float peak, float to, std::string path) {
    return {std::move(path),
            AnimatedProperty::Scale,
            {{0, from, Ease::OutQuad},
             {duration * 0.6f, peak, Ease::InOutSine},
             {duration, to, Ease::Linear}}};
}

AnimationTrack Fade(float duration, float from, float to, std::string path, Ease ease) {
    return {
        std::move(path), AnimatedProperty::Alpha, {{0, from, ease}, {duration, to, Ease::Linear}}};
}

std::vector<AnimationTrack> Move(float duration, Vec2 from, Vec2 to, Ease ease, std::string path) {
    return {
        {path, AnimatedProperty::PositionX, {{0, from.x, ease}, {duration, to.x, Ease::Linear}}},
        {path, AnimatedProperty::PositionY, {{0, from.y, ease}, {duration, to.y, Ease::Linear}}}};
}

AnimationTrack Shake(float duration, float amplitude, int swings, float center, std::string path) {
    AnimationTrack track{
        std::move(path), AnimatedProperty::PositionX, {{0, center, Ease::InOutSine}}};
    swings = std::max(1, swings);
    // Swings alternate sides and shrink evenly, with one more interval for the return to the
    // center. Six swings of amplitude 12 over 0.7 seconds put keys 0.1 apart at +12, -10, +8, -6,
    // +4 and -2, then the center at 0.7.
    for (int i = 1; i <= swings; ++i) {
        const float fade = 1.0f - static_cast<float>(i - 1) / static_cast<float>(swings);
        const float side = i % 2 == 1 ? 1.0f : -1.0f;
        track.keys.push_back({duration * static_cast<float>(i) / static_cast<float>(swings + 1),
                              center + side * amplitude * fade, Ease::InOutSine});
    }
    track.keys.push_back({duration, center, Ease::Linear});
    return track;
}

AnimationTrack Blink(float duration, int times, float low, std::string path) {
    AnimationTrack track{std::move(path), AnimatedProperty::Alpha, {{0, 1, Ease::InOutSine}}};
    times = std::max(1, times);
    // Each blink takes two steps, one down and one up. Three blinks in 1.2 seconds make a step of
    // 0.2: low at 0.2, 0.6 and 1.0, full at 0.4, 0.8 and 1.2. The minimum of one blink above
    // avoids dividing by zero.
    const float step = duration / static_cast<float>(times * 2);
    for (int i = 0; i < times; ++i) {
        track.keys.push_back({step * static_cast<float>(2 * i + 1), low, Ease::InOutSine});
        track.keys.push_back({step * static_cast<float>(2 * i + 2), 1, Ease::InOutSine});
    }
    return track;
}

AnimationTrack Hold(AnimatedProperty property, float value, std::string path) {
    // One key is enough, as Sample returns its value before, at and after its time.
    return {std::move(path), property, {{0, value, Ease::Linear}}};
}

}  // namespace Clips

}  // namespace Engine::UI

#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

// A timed animation on the tween manager: an optional delay, then `loops` cycles (-1 endless) of
// `duration` seconds each, eased. Callbacks: OnStart (first frame after the delay), OnUpdate
// (every frame it moves), OnStepComplete (end of every cycle), OnComplete (end of the last
// cycle), OnKill (whenever it stops for good). Completed tweens are removed automatically.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(double delay) {
        delay_ = delay < 0 ? 0 : delay;
        return *this;
    }
    // true: advances in real time, ignoring the clock's time scale.
    Tween& SetUpdate(bool ignoreTimeScale) {
        ignoreTimeScale_ = ignoreTimeScale;
        return *this;
    }
    // The tween dies silently once the token's owner is gone (an object it animates).
    Tween& SetLink(std::weak_ptr<const void> token) {
        link_ = std::move(token);
        linked_ = true;
        return *this;
    }
    Tween& OnStart(Callback callback) {
        onStart_ = std::move(callback);
        return *this;
    }
    Tween& OnUpdate(Callback callback) {
        onUpdate_ = std::move(callback);
        return *this;
    }
    Tween& OnStepComplete(Callback callback) {
        onStepComplete_ = std::move(callback);
        return *this;
    }
    Tween& OnComplete(Callback callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    Tween& OnKill(Callback callback) {
        onKill_ = std::move(callback);
        return *this;
    }

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Stops for good; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && !paused_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    double Duration() const { return duration_; }
    double Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return cycle_; }
    // Delay plus every cycle; infinity for endless loops.
    double FullDuration() const;
    double Elapsed() const { return elapsed_; }

    // Moves the tween by `delta` seconds; used by the manager and by sequences.
    void Advance(double delta);

protected:
    explicit Tween(double duration) : duration_(duration < 0 ? 0 : duration) {}
    // Shows the tween at eased cycle positions, moving from `from` to `to` (seconds within a
    // cycle). `from` is minus infinity on the first render of a cycle.
    virtual void Render(double from, double to) = 0;
    // Forgets progress without rendering, so a sequence can play it again.
    virtual void Rewind();
    double duration_;

private:
    friend class Sequence;
    friend class TweenManager;
    double CyclePosition(int cycle, double local) const;
    void Finish();
    bool linkBroken() const { return linked_ && link_.expired(); }

    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    double delay_ = 0;
    bool ignoreTimeScale_ = false;
    bool linked_ = false;
    std::weak_ptr<const void> link_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    bool active_ = true;
    bool nested_ = false;  // played by a sequence, not by the manager
    bool paused_ = false;
    bool started_ = false;
    double elapsed_ = 0;
    int cycle_ = 0;
    double position_ = -std::numeric_limits<double>::infinity();  // rendered position in the cycle
};

using TweenHandle = std::shared_ptr<Tween>;

// A tween of one value from a start to an end. With a getter the start is read when the tween
// starts, so chained tweens pick up where the previous one left off.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    ValueTween(T start, std::function<void(T)> setter, T end, double duration)
        : Tween(duration), setter_(std::move(setter)), start_(start), end_(end), hasStart_(true) {}

protected:
    void Render(double, double to) override {
        if (!hasStart_) {
            start_ = getter_ ? getter_() : end_;
            hasStart_ = true;
        }
        const float t = duration_ > 0 ? static_cast<float>(to / duration_) : 1.0f;
        if (setter_)
            setter_(start_ + (end_ - start_) * t);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
    bool hasStart_ = false;
};

// A span of time with no effect of its own: intervals and delayed calls.
class IntervalTween : public Tween {
public:
    explicit IntervalTween(double duration) : Tween(duration) {}

protected:
    void Render(double, double) override {}
};

// Tweens, callbacks and intervals laid out on one timeline and played as one tween. Easing and
// loops set on the sequence apply to the whole timeline.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    Sequence& Append(TweenHandle tween);
    // Starts with the previously appended (or joined) tween.
    Sequence& Join(TweenHandle tween);
    Sequence& Insert(double at, TweenHandle tween);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(double at, Callback callback);
    Sequence& AppendInterval(double seconds);

protected:
    void Render(double from, double to) override;
    void Rewind() override;

private:
    struct Item {
        double at = 0;
        TweenHandle tween;  // null for a callback
        Callback callback;
    };
    void Place(double at, TweenHandle tween);
    std::vector<Item> items_;
    double lastStart_ = 0;
};

}  // namespace Engine

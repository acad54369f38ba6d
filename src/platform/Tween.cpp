/*
 * Turns elapsed seconds into rendered positions: Advance adds time, works out which cycle it falls
 * in and hands Render an eased position. A Sequence renders by advancing its children to their
 * matching local time, so nesting repeats the same path. A callback may kill the tween midway, so
 * active_ is tested again after several of them.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr double kNoPosition = -std::numeric_limits<double>::infinity();
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

double Tween::FullDuration() const {
    if (loops_ < 0)
        return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

// An odd cycle of a Yoyo tween runs backwards: with duration 2 and local 0.5, cycle 1 eases 1.5 /
// 2 = 0.75.
double Tween::CyclePosition(int cycle, double local) const {
    if (duration_ <= 0)
        return 0;
    const double raw = (loopType_ == LoopType::Yoyo && cycle % 2 == 1) ? duration_ - local : local;
    return Evaluate(ease_, static_cast<float>(raw / duration_)) * duration_;
}

void Tween::Advance(double delta) {
    if (!active_ || paused_)
        return;
    if (linkBroken()) {
        Kill();
        return;
    }
    auto keepAlive = shared_from_this();  // callbacks may drop the last outside reference
    elapsed_ += delta;
    const double t = elapsed_ - delay_;
    if (t < 0)
        return;
    if (!started_) {
        started_ = true;
        if (onStart_)
            onStart_();
        if (!active_)
            return;
    }

    const bool endless = loops_ < 0;
    int targetCycle;
    double local;
    if (duration_ <= 0) {
        // Zero-length cycles: all of them at once, or one per frame when endless.
        targetCycle = endless ? cycle_ + 1 : loops_;
        local = 0;
    } else {
        // The small addition absorbs rounding: at t = 0.3 with cycles of 0.1 the quotient falls
        // just under 3, yet cycle 3 is due. Local time then comes out slightly negative and is
        // clamped to 0.
        targetCycle = static_cast<int>(std::floor(t / duration_ + 1e-9));
        local = std::max(0.0, t - targetCycle * duration_);
        if (!endless && targetCycle >= loops_) {
            targetCycle = loops_;
            local = 0;
        }
    }

    // A long frame may cross several cycles, so each is shown at its end before the next begins.
    // From cycle 0 with duration 1, t = 2.5 finishes cycles 0 and 1, then renders cycle 2 at 0.5.
    while (cycle_ < targetCycle) {
        Render(position_, CyclePosition(cycle_, duration_));
        position_ = kNoPosition;
        ++cycle_;
        if (onStepComplete_)
            onStepComplete_();
        if (!active_)
            return;
    }
    if (!endless && cycle_ >= loops_) {
        if (onUpdate_)
            onUpdate_();
        Finish();
        return;
    }
    const double position = CyclePosition(cycle_, local);
    Render(position_, position);
    position_ = position;
    if (onUpdate_)
        onUpdate_();
}

void Tween::Finish() {
    // Cleared before the callbacks, so a Kill from within them returns at once.
    active_ = false;
    if (onComplete_)
        onComplete_();
    if (onKill_)
        onKill_();
}

void Tween::Kill(bool complete) {
    if (!active_)
        return;
    if (complete && loops_ >= 0 && !linkBroken()) {
        // Advance ignores a paused tween, so the pause is lifted before the jump.
        paused_ = false;
        Advance(FullDuration() - elapsed_);
        if (!active_)
            return;
    }
    active_ = false;
    if (onKill_)
        onKill_();
}

void Tween::Rewind() {
    // Reviving a finished tween lets a looping sequence play it again; the pause state is left
    // alone.
    active_ = true;
    started_ = false;
    elapsed_ = 0;
    cycle_ = 0;
    position_ = kNoPosition;
}

void Sequence::Place(double at, TweenHandle tween) {
    if (!tween)
        return;
    tween->nested_ = true;
    at = std::max(0.0, at);
    // The child's length is read here, so a delay or loop count set on it later does not lengthen
    // the sequence.
    duration_ = std::max(duration_, at + tween->FullDuration());
    lastStart_ = at;
    items_.push_back({at, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenHandle tween) {
    Place(duration_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(double at, TweenHandle tween) {
    Place(at, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(double at, Callback callback) {
    at = std::max(0.0, at);
    duration_ = std::max(duration_, at);
    items_.push_back({at, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    // A following Join starts with the interval: after a 2 second tween and a 1 second interval it
    // lands at 2, while Append would land at 3.
    lastStart_ = duration_;
    duration_ += std::max(0.0, seconds);
    return *this;
}

void Sequence::Render(double from, double to) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!item.tween) {
            // The range excludes from and includes to, so consecutive forward renders do not
            // repeat a callback; minus infinity at a cycle's start lets one at 0 run.
            if (item.callback && item.at > from && item.at <= to)
                item.callback();
            if (!IsActive())
                return;
            continue;
        }
        Tween& child = *item.tween;
        const double local = to - item.at;
        if (local < 0) {
            if (child.started_ || child.elapsed_ > 0)
                child.Rewind();
            continue;
        }
        const double target = std::min(local, child.FullDuration());
        // Going back, as in a new loop or a Yoyo return, means replaying the child from zero up to
        // the target.
        if (target < child.elapsed_)
            child.Rewind();
        child.Advance(target - child.elapsed_);
        if (!IsActive())
            return;
    }
}

void Sequence::Rewind() {
    Tween::Rewind();
    for (auto& item : items_) {
        if (item.tween)
            item.tween->Rewind();
    }
}

}  // namespace Engine

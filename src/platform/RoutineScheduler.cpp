/*
 * Runs coroutines on the calling thread, one resume at a time. Start gives a routine its shared
 * state and runs it to its first wait; the awaiter then stamps that wait from the active
 * scheduler's clock and records which frame to resume. ResumeDue and ResumeEndOfFrame later walk
 * the same list and resume the entries whose wait is over. Stopping only marks an entry, and
 * RemoveFinished destroys it once no routine is being resumed.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace Engine {
namespace {

// Per thread, so schedulers on different threads do not see each other's active routine.
thread_local RoutineScheduler* activeScheduler = nullptr;

// Makes `scheduler` the active one for the duration of a resume, restoring the outer one after.
class ActiveScope {
public:
    explicit ActiveScope(RoutineScheduler* scheduler) : previous_(activeScheduler) {
        activeScheduler = scheduler;
    }
    ~ActiveScope() { activeScheduler = previous_; }

private:
    RoutineScheduler* previous_;
};

}  // namespace

struct RoutineScheduler::Entry {
    Id id = 0;
    // Owns the outermost coroutine frame; state->current is only a handle to the frame that
    // resumes next.
    Routine routine;
    std::shared_ptr<RoutineState> state;
    std::weak_ptr<const void> ownerToken;
    bool owned = false;
    const void* owner = nullptr;
    bool stopped = false;
};

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception in flight, to learn its type and message.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("Routine stopped by an exception: " + what);
    // The whole routine stops: the awaiting routines do not carry on as if this one had finished.
    if (state)
        state->done = true;
    // With no continuation the final awaiter has nothing to resume, and control returns to the
    // scheduler.
    continuation = {};
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> self) {
    auto& state = *self.promise().state;
    if (RoutineScheduler* scheduler = RoutineScheduler::Active()) {
        const Clock& clock = scheduler->GetClock();
        wait.setOnFrame = clock.FrameCount();
        // Until now `until` held a duration; here it becomes a clock reading. WaitSeconds(2)
        // awaited at game time 5 ends at 7.
        if (wait.kind == RoutineWait::Kind::GameSeconds)
            wait.until += clock.Time();
        if (wait.kind == RoutineWait::Kind::RealSeconds)
            wait.until += clock.UnscaledTime();
    }
    state.wait = std::move(wait);
    // A nested routine shares this state, so the innermost waiting frame replaces its caller as
    // the one to resume.
    state.current = self;
}

namespace {
detail::WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0,
                             std::function<bool()> condition = {}) {
    RoutineWait wait;
    wait.kind = kind;
    wait.until = seconds;
    wait.condition = std::move(condition);
    return {std::move(wait)};
}
}  // namespace

detail::WaitAwaiter NextFrame() {
    return MakeWait(RoutineWait::Kind::NextFrame);
}
detail::WaitAwaiter EndOfFrame() {
    return MakeWait(RoutineWait::Kind::EndOfFrame);
}
detail::WaitAwaiter WaitSeconds(double seconds) {
    return MakeWait(RoutineWait::Kind::GameSeconds, seconds);
}
detail::WaitAwaiter WaitSecondsRealtime(double seconds) {
    return MakeWait(RoutineWait::Kind::RealSeconds, seconds);
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return MakeWait(RoutineWait::Kind::Until, 0, std::move(condition));
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed oldest first; their locals may not start new routines here.
    auto entries = std::move(entries_);
    // The member list is already empty, so a destructor that calls Stop finds nothing to walk.
    entries.clear();
}

RoutineScheduler* RoutineScheduler::Active() {
    return activeScheduler;
}

RoutineScheduler::Id RoutineScheduler::Start(Routine routine, std::weak_ptr<const void> ownerToken,
                                             const void* owner) {
    // Ids count up from 1, so 0 cannot name a started routine.
    if (!routine.Valid())
        return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId_;
    entry->state = std::make_shared<RoutineState>();
    entry->state->id = entry->id;
    entry->state->current = routine.handle_;
    routine.handle_.promise().state = entry->state;
    entry->routine = std::move(routine);
    // Read before the token is moved away. An owner given with an expired token still counts as
    // owned, so the next step stops the routine.
    entry->owned = owner != nullptr || !ownerToken.expired();
    entry->ownerToken = std::move(ownerToken);
    entry->owner = owner;
    // The entry lives on the heap, so this reference survives a reallocation when the routine
    // starts others.
    Entry& started = *entry;
    const Id id = started.id;  // a routine that ends at once is removed below, entry and all
    entries_.push_back(std::move(entry));
    Resume(started);
    if (resuming_ == 0)
        RemoveFinished();
    return id;
}

void RoutineScheduler::Resume(Entry& entry) {
    ActiveScope scope(this);
    // While this is above zero, Start and the stop calls leave entries in place, so a routine
    // cannot destroy the frame it is running in.
    ++resuming_;
    entry.state->current.resume();
    --resuming_;
}

bool RoutineScheduler::IsDue(const Entry& entry, bool endOfFrame) const {
    const RoutineWait& wait = entry.state->wait;
    // No frame check here: an end-of-frame wait set during this frame's routine step ends in the
    // same frame.
    if (endOfFrame)
        return wait.kind == RoutineWait::Kind::EndOfFrame;
    if (wait.kind == RoutineWait::Kind::EndOfFrame)
        return false;
    // A wait set on frame 10 is not due before frame 11, even WaitSeconds(0) or a condition that
    // already holds.
    if (clock_.FrameCount() <= wait.setOnFrame)
        return false;
    // Absorbs rounding in summed times: ten steps of 0.1 add up to just under 1.0.
    constexpr double kEpsilon = 1e-9;
    switch (wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            return clock_.Time() + kEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return clock_.UnscaledTime() + kEpsilon >= wait.until;
        case RoutineWait::Kind::Until:
            // Calling an empty std::function throws, so a missing condition counts as met.
            return !wait.condition || wait.condition();
        default:
            return true;
    }
}

void RoutineScheduler::ResumeDue() {
    ResumeWhereDue(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhereDue(true);
}

void RoutineScheduler::ResumeWhereDue(bool endOfFrame) {
    // Routines started while resuming wait for the next step.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed afresh each turn, because a resumed routine may start another and reallocate the
        // list.
        Entry& entry = *entries_[i];
        if (entry.stopped || entry.state->done)
            continue;
        // Checked before IsDue, so a condition that refers to a vanished owner is not called.
        if (entry.owned && entry.ownerToken.expired()) {
            entry.stopped = true;
            continue;
        }
        if (IsDue(entry, endOfFrame))
            Resume(entry);
    }
    RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
    // Frames are destroyed outside the loop that resumes them; a destructor may stop routines.
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries_) {
        if (entry->stopped || entry->state->done)
            finished.push_back(std::move(entry));
    }
    // Drops the moved-out slots before `finished` goes out of scope, so destructors that call Stop
    // see a list without gaps.
    std::erase(entries_, nullptr);
}

void RoutineScheduler::Stop(Id id) {
    for (auto& entry : entries_) {
        if (entry && entry->id == id)
            entry->stopped = true;
    }
    if (resuming_ == 0)
        RemoveFinished();
}

void RoutineScheduler::StopAllOwnedBy(const void* owner) {
    // Unowned entries hold a null owner, so a null argument would otherwise stop them all.
    if (!owner)
        return;
    for (auto& entry : entries_) {
        if (entry && entry->owner == owner)
            entry->stopped = true;
    }
    if (resuming_ == 0)
        RemoveFinished();
}

bool RoutineScheduler::IsRunning(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const auto& entry) {
        return entry && entry->id == id && !entry->stopped && !entry->state->done;
    });
}

std::size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) {
        return entry && !entry->stopped && !entry->state->done;
    });
}

}  // namespace Engine

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Routine.h"

namespace Engine {

// Runs routines: starts each at once up to its first wait, then resumes it in the frame loop
// when that wait has ended. A routine may belong to an owner (through the owner's liveness
// token); it stops, without resuming again, once the owner is gone.
class RoutineScheduler {
public:
    using Id = std::uint64_t;

    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Returns 0 for an empty routine; otherwise the id, even if the routine already finished.
    Id Start(Routine routine, std::weak_ptr<const void> ownerToken = {},
             const void* owner = nullptr);
    void Stop(Id id);
    void StopAllOwnedBy(const void* owner);
    bool IsRunning(Id id) const;
    std::size_t Count() const;

    // The frame loop's routine step: everything but end-of-frame waits.
    void ResumeDue();
    // The frame loop's end-of-frame step.
    void ResumeEndOfFrame();

    const Clock& GetClock() const { return clock_; }
    // The scheduler whose routine runs right now; waits read their start time from it.
    static RoutineScheduler* Active();

private:
    struct Entry;
    void Resume(Entry& entry);
    // One of the two steps: the routines whose wait is over, of that step.
    void ResumeWhereDue(bool endOfFrame);
    void RemoveFinished();
    bool IsDue(const Entry& entry, bool endOfFrame) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    Id lastId_ = 0;
    int resuming_ = 0;
};

}  // namespace Engine

/*
 * Collects work under a mutex and runs it on whichever thread calls Drain.
 */
#include "platform/MainThreadQueue.h"

namespace Engine {

MainThreadQueue& MainThreadQueue::Process() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the batch out lets work run unlocked: it may call Post without deadlock, and what
        // it posts waits for the next Drain.
        ready.swap(pending_);
    }
    for (auto& work : ready)
        work();
    return ready.size();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace Engine

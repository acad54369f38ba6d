/*
 * Counts running work in one process-wide counter under a mutex; Begin and End must pair up, and
 * WaitUntilIdle sleeps until the count falls to zero.
 */
#include "platform/QuickWork.h"

#include <condition_variable>
#include <mutex>

namespace Engine {
namespace {

struct Counter {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

Counter& Running() {
    static Counter counter;
    return counter;
}

}  // namespace

void QuickWork::Begin() {
    std::lock_guard lock(Running().mutex);
    ++Running().running;
}

void QuickWork::End() {
    Counter& counter = Running();
    {
        std::lock_guard lock(counter.mutex);
        --counter.running;
    }
    counter.idle.notify_all();
}

bool QuickWork::WaitUntilIdle(std::chrono::milliseconds bound) {
    Counter& counter = Running();
    std::unique_lock lock(counter.mutex);
    // The count is tested before sleeping, so an idle start returns true even with a zero bound.
    return counter.idle.wait_for(lock, bound, [&counter] { return counter.running <= 0; });
}

}  // namespace Engine

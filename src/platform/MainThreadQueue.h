#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Work handed to the main thread by worker threads (web request completions, service callbacks).
// The frame loop drains it once per frame; handlers run in the order they were posted.
class MainThreadQueue {
public:
    // The process's queue, drained by the frame loop of the current world.
    static MainThreadQueue& Process();

    void Post(std::function<void()> work);
    // Runs what was posted before this call; returns how many ran.
    std::size_t Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Engine

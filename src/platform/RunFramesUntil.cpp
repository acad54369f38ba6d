/*
 * Drives a world's frames from the calling thread, testing the condition before the deadline, so
 * one that already holds returns true without running a frame, even with a zero limit.
 */
#include "platform/RunFramesUntil.h"

#include <thread>

#include "platform/World.h"

namespace Engine {

bool RunFramesUntil(World& world, const std::function<bool()>& condition,
                    std::chrono::steady_clock::duration timeLimit) {
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        world.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Engine

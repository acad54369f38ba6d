/*
 * Advances scaled and unscaled time once per BeginFrame, from a fixed step or the steady clock.
 */
#include "platform/Clock.h"

#include <algorithm>

namespace Engine {

Clock::Clock(Source source, int framesPerSecond)
    : source_(source),
      framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 60),
      lastWall_(std::chrono::steady_clock::now()) {}

void Clock::BeginFrame() {
    double delta;
    if (source_ == Source::Virtual) {
        delta = 1.0 / framesPerSecond_;
    } else {
        const auto now = std::chrono::steady_clock::now();
        // After a 2 s stall only 0.1 s counts; lastWall_ still moves to now, so the remainder is
        // dropped.
        delta = std::min(kMaxWallDelta, std::chrono::duration<double>(now - lastWall_).count());
        lastWall_ = now;
    }
    ++frameCount_;
    unscaledDeltaTime_ = delta;
    // Dividing the count avoids accumulated rounding: frame 90 at 60 per second gives 1.5.
    unscaledTime_ = source_ == Source::Virtual ? static_cast<double>(frameCount_) / framesPerSecond_
                                               : unscaledTime_ + delta;
    deltaTime_ = delta * timeScale_;
    time_ += deltaTime_;
}

}  // namespace Engine

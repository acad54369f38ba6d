#pragma once
#include <chrono>
#include <cstdint>

namespace Engine {

// Game time (scaled by the time scale) and real time (unscaled) of the frame loop. The source is
// the wall clock while playing, or virtual: every frame then lasts exactly 1 / framesPerSecond,
// so tests and the driver can run minutes of play in milliseconds.
class Clock {
public:
    enum class Source { Wall, Virtual };

    explicit Clock(Source source = Source::Virtual, int framesPerSecond = 60);

    // Starts the next frame: measures (or takes) its duration and advances both times.
    void BeginFrame();

    double Time() const { return time_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    Source GetSource() const { return source_; }
    int FramesPerSecond() const { return framesPerSecond_; }
    // A long stall (a breakpoint, a dragged window) counts as at most this much wall time.
    static constexpr double kMaxWallDelta = 0.1;

private:
    Source source_;
    int framesPerSecond_;
    float timeScale_ = 1;
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledTime_ = 0;
    double unscaledDeltaTime_ = 0;
    std::int64_t frameCount_ = 0;
    std::chrono::steady_clock::time_point lastWall_;
};

}  // namespace Engine

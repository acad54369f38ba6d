#pragma once
#include <chrono>
#include <functional>

namespace Engine {

class World;

// Runs the world's frames, with a short real pause after each, until the condition holds or the
// time limit (real time) has passed; false then. For code that waits on another thread's work —
// a web request's reply is handed to the frame loop — without a window driving the frames.
bool RunFramesUntil(World& world, const std::function<bool()>& condition,
                    std::chrono::steady_clock::duration timeLimit);

}  // namespace Engine

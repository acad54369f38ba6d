#pragma once
#include <chrono>

namespace Engine {

// Short local work that runs on a worker thread and hands its outcome to the main thread (a
// resource read, a service's dependency check). On the virtual clock the frame loop waits for
// such work before it starts a frame, so a run of frames ends the same way on a fast machine
// and on a busy one. The wall clock never waits. Network requests are not quick work.
class QuickWork {
public:
    // Call on the starting thread before the worker starts; End when its outcome is in place.
    static void Begin();
    static void End();
    // Until no quick work is running, at most `bound`; false when the bound ran out.
    static bool WaitUntilIdle(std::chrono::milliseconds bound);
};

}  // namespace Engine

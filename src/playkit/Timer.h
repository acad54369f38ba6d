#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/Tween.h"

// Named timers in real time, process-wide. A name stays taken after a finite timer has run out,
// until it is removed.
class Timer {
public:
    // Calls `onStepComplete` every `time` real seconds, `loop` times (-1: until removed); the
    // first call comes one interval after creation. A taken name is refused with a log line.
    static void CreateNewTimer(const std::string& name, float time,
                               std::function<void()> onStepComplete, int loop);
    // Stops the timer without a last call and frees the name.
    static void RemoveTimer(const std::string& name);
    static void PauseTimer(const std::string& name);
    static void ResumeTimer(const std::string& name);
    static bool Exists(const std::string& name);
    // Forgets every timer: a fresh start of the program within one process (tests, the driver).
    static void Reset();

private:
    static std::map<std::string, Engine::TweenHandle>& timers();
};

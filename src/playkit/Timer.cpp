/*
 * Keeps timers by name in one process-wide map, each an interval tween that calls back at every
 * completed step. Creating under a taken name, or pausing, resuming or removing an unknown one,
 * logs a line and changes nothing.
 */
#include "playkit/Timer.h"

#include "platform/Log.h"
#include "platform/Tweens.h"

namespace {
// The fixed texts name no timer: they say 'name' literally.
constexpr const char* kDuplicated = "System: 'name' is duplicated";
constexpr const char* kNotFound = "System: 'name' is not found";
}  // namespace

std::map<std::string, Engine::TweenHandle>& Timer::timers() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static std::map<std::string, Engine::TweenHandle> registry;
    return registry;
}

void Timer::CreateNewTimer(const std::string& name, float time,
                           std::function<void()> onStepComplete, int loop) {
    if (timers().count(name)) {
        Engine::Debug::Log(kDuplicated);
        return;
    }
    Engine::TweenHandle timer = Engine::Tweens::Interval(time);
    timer->SetUpdate(true).SetLoops(loop).OnStepComplete(std::move(onStepComplete));
    timers().emplace(name, std::move(timer));
}

void Timer::RemoveTimer(const std::string& name) {
    auto it = timers().find(name);
    if (it == timers().end()) {
        Engine::Debug::Log(kNotFound);
        return;
    }
    // The entry is gone before Kill runs, so the name is already free by then.
    Engine::TweenHandle timer = std::move(it->second);
    timers().erase(it);
    timer->Kill();
}

void Timer::PauseTimer(const std::string& name) {
    auto it = timers().find(name);
    if (it == timers().end()) {
        Engine::Debug::Log(kNotFound);
        return;
    }
    it->second->Pause();
}

void Timer::ResumeTimer(const std::string& name) {
    auto it = timers().find(name);
    if (it == timers().end()) {
        Engine::Debug::Log(kNotFound);
        return;
    }
    it->second->Play();
}

bool Timer::Exists(const std::string& name) {
    return timers().count(name) > 0;
}

void Timer::Reset() {
    // The timers are moved out first, so the loop walks a private map; clear() then puts the
    // moved-from registry in a known empty state.
    auto all = std::move(timers());
    timers().clear();
    for (auto& [name, timer] : all)
        timer->Kill();
}

#include "platform/Application.h"

#include <atomic>

namespace Engine {
namespace {

struct Settings {
    int targetFrameRate = 0;
    bool multiTouchEnabled = true;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

// Apart from the settings: a signal handler sets it, and only a lock-free atomic may be touched
// there.
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

int Application::TargetFrameRate() {
    return Current().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}
bool Application::MultiTouchEnabled() {
    return Current().multiTouchEnabled;
}
void Application::SetMultiTouchEnabled(bool enabled) {
    Current().multiTouchEnabled = enabled;
}
void Application::RequestQuit() {
    quitRequested.store(true);
}
bool Application::IsQuitRequested() {
    return quitRequested.load();
}
void Application::Reset() {
    Current() = {};
    quitRequested.store(false);
}

}  // namespace Engine

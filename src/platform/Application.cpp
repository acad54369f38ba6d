/*
 * Keeps the process-wide settings in one function-local static, which the getters, setters and
 * Reset share without any locking.
 */
#include "platform/Application.h"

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
void Application::Reset() {
    // Restores the member defaults of Settings: a frame rate of 0 and multi-touch on.
    Current() = {};
}

}  // namespace Engine

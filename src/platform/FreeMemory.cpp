#include "platform/FreeMemory.h"

namespace Engine::FreeMemory {
namespace {

constexpr double kSecondsBetween = 1.0;

// Constant-initialised, so the allocator may install itself before any constructor runs.
constinit Release installed = nullptr;
constinit double lastRelease = 0;

}  // namespace

void Install(Release release) {
    installed = release;
}

void AfterFrame(double unscaledSeconds) {
    if (!installed)
        return;
    if (unscaledSeconds >= lastRelease && unscaledSeconds - lastRelease < kSecondsBetween)
        return;
    installed();
    lastRelease = unscaledSeconds;
}

}  // namespace Engine::FreeMemory

#include "platform/FreeMemory.h"

namespace Engine::FreeMemory {
namespace {

// Constant-initialised, so the allocator may install itself before any constructor runs.
constinit Release installed = nullptr;

}  // namespace

void Install(Release release) {
    installed = release;
}

void AfterFrame() {
    if (installed)
        installed();
}

}  // namespace Engine::FreeMemory

// Linked into the programs that use the thread-caching allocator (the game and the benchmarks
// that time it). Its default lets each thread keep megabytes of freed small blocks, more than a
// game needs; set before main, a smaller cap keeps the game's resident size near what the C
// library's allocator gives, at no cost to its speed.
//
// Freed whole pages are given back to the system once a second, from the frame loop: the
// allocator's own gradual release kept tens of megabytes that a busy moment of play had freed.
// Giving each block back at once, as it is freed, cost a window a page fault for every page of
// the buffers the display driver takes and frees each frame: the main thread of an animated
// window spent more than half of its time there; once a second, those faults come once a second.
#include <gperftools/malloc_extension_c.h>

#include <cstddef>

#include "platform/FreeMemory.h"

namespace {

constexpr std::size_t kThreadCacheBytes = 4u << 20;  // the small blocks all threads may keep

const bool tuned = [] {
    MallocExtension_SetNumericProperty("tcmalloc.max_total_thread_cache_bytes", kThreadCacheBytes);
    Engine::FreeMemory::Install([] { MallocExtension_ReleaseFreeMemory(); });
    return true;
}();

}  // namespace

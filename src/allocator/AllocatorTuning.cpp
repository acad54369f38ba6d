// Linked into the programs that use the thread-caching allocator (the game and the benchmarks
// that time it). Its default lets each thread keep megabytes of freed small blocks, more than a
// game needs; set before main, a smaller cap keeps the game's resident size near what the C
// library's allocator gives, at no cost to its speed.
//
// Freed whole pages beyond a few megabytes are given back to the system after each frame: the
// allocator's own gradual release kept tens of megabytes that a busy moment of play had freed.
// Giving every block back at once, as it is freed, cost a window a page fault for every page of
// the buffers the display driver takes and frees each frame (the main thread of an animated
// window spent more than half of its time there); those fit in the pages kept.
#include <gperftools/malloc_extension_c.h>

#include <cstddef>

#include "platform/FreeMemory.h"

namespace {

constexpr std::size_t kThreadCacheBytes = 1u << 20;  // the small blocks all threads may keep
constexpr std::size_t kKeptFreePageBytes = 1u << 20;

void GiveBackFreePages() {
    std::size_t free = 0;
    MallocExtension_GetNumericProperty("tcmalloc.pageheap_free_bytes", &free);
    if (free > kKeptFreePageBytes)
        MallocExtension_ReleaseToSystem(free - kKeptFreePageBytes);
}

const bool tuned = [] {
    MallocExtension_SetNumericProperty("tcmalloc.max_total_thread_cache_bytes", kThreadCacheBytes);
    Engine::FreeMemory::Install(GiveBackFreePages);
    return true;
}();

}  // namespace

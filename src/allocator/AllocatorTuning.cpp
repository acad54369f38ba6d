// Linked into the programs that use the thread-caching allocator (the game and the benchmarks
// that time it). Its default lets each thread keep megabytes of freed small blocks, more than a
// game needs; set before main, a smaller cap keeps the game's resident size near what the C
// library's allocator gives, at no cost to its speed.
//
// Freed large blocks are left to the allocator's gradual release. Giving each back to the system
// at once looked cheaper in memory (about 9 MB less after a minute of play) but cost a window a
// page fault for every page of the buffers the display driver takes and frees each frame: the
// main thread of an animated window spent more than half of its time there.
#include <gperftools/malloc_extension_c.h>

#include <cstddef>

namespace {

constexpr std::size_t kThreadCacheBytes = 4u << 20;  // the small blocks all threads may keep

const bool tuned = [] {
    MallocExtension_SetNumericProperty("tcmalloc.max_total_thread_cache_bytes", kThreadCacheBytes);
    return true;
}();

}  // namespace

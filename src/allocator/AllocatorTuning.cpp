// Linked into the programs that use the thread-caching allocator (the game and the benchmarks
// that time it). Its defaults trade memory for speed in ways a game does not need: freed large
// blocks (frame buffers, resized images) stay reserved, and each thread may keep megabytes of
// freed small blocks. Set before main, these keep the game's resident size near what the C
// library's allocator gives, at no cost to its speed.
#include <gperftools/malloc_extension_c.h>

#include <cstddef>

namespace {

constexpr std::size_t kThreadCacheBytes = 4u << 20;  // the small blocks all threads may keep

const bool tuned = [] {
    // A freed large block goes back to the system at once.
    MallocExtension_SetNumericProperty("tcmalloc.aggressive_memory_decommit", 1);
    MallocExtension_SetNumericProperty("tcmalloc.max_total_thread_cache_bytes", kThreadCacheBytes);
    return true;
}();

}  // namespace

/*
 * Hands out image ids from 1 up, unique across threads; PaintImage's default 0 is not issued.
 */
#include "platform/ui/Painter.h"

#include <atomic>

namespace Engine::UI {

std::uint64_t NewPaintImageId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine::UI

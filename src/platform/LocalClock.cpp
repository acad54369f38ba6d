/*
 * Keeps one optional anchor: a told moment together with the clock readings taken when it was
 * told. Now adds the time elapsed since those readings, or reads the system clock while there is
 * no anchor.
 */
#include "platform/LocalClock.h"

#include <optional>

#include "platform/Clock.h"

namespace Engine::LocalClock {
namespace {

struct Anchor {
    std::chrono::system_clock::time_point moment;
    const Clock* clock = nullptr;  // none: the steady wall clock
    double clockStart = 0;
    std::chrono::steady_clock::time_point wallStart;

    double Elapsed() const {
        if (clock)
            return clock->UnscaledTime() - clockStart;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
};

std::optional<Anchor>& Told() {
    static std::optional<Anchor> anchor;
    return anchor;
}

}  // namespace

std::chrono::system_clock::time_point Now() {
    const std::optional<Anchor>& anchor = Told();
    if (!anchor)
        return std::chrono::system_clock::now();
    return anchor->moment + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                std::chrono::duration<double>(anchor->Elapsed()));
}

void Set(std::chrono::system_clock::time_point moment, const Clock* clock) {
    Told() =
        Anchor{moment, clock, clock ? clock->UnscaledTime() : 0, std::chrono::steady_clock::now()};
}

void RunWith(const Clock* clock) {
    // Now is read through the old anchor before Set replaces it, so the time does not jump: told
    // 12:00 and run for 30 seconds, the new anchor starts at 12:00:30 with nothing elapsed.
    if (Told())
        Set(Now(), clock);
}

void Reset() {
    Told().reset();
}

}  // namespace Engine::LocalClock

#pragma once
#include <chrono>

namespace Engine {
class Clock;
}

namespace Engine::LocalClock {

// The date and time the game believes it is. It is the system clock unless it was told a
// moment (a tester's --now, the driver's clock command): then it runs on from that moment with
// a frame clock's unscaled time (virtual in a headless run and under the driver) or with the
// steady wall clock, so dated rules (the live pack, the first-start day) can be tried at any
// date.
std::chrono::system_clock::time_point Now();
void Set(std::chrono::system_clock::time_point moment, const Clock* clock = nullptr);
// A told moment goes on from its current reading with `clock` (nullptr: the wall clock), which
// must outlive its use here; nothing while no moment is told.
void RunWith(const Clock* clock);
// Back to the system clock.
void Reset();

}  // namespace Engine::LocalClock

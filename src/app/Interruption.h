#pragma once

namespace App {

// While one lives, an interrupt (Ctrl-C) or a polite kill (SIGTERM) only raises a flag, which a
// long run of bot games reads between games, and the game's loop between frames: the run stops
// there and ends its own way (the game saved, a scratch folder removed, the store closed)
// instead of dying with them left behind.
class InterruptionGuard {
public:
    InterruptionGuard();
    ~InterruptionGuard();
    InterruptionGuard(const InterruptionGuard&) = delete;
    InterruptionGuard& operator=(const InterruptionGuard&) = delete;

    // An interrupt or a kill came since the guard was made.
    static bool Requested();
};

// What a shell expects of a program ended by an interrupt.
inline constexpr int kInterruptedExit = 130;

}  // namespace App

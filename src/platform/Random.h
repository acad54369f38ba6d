#pragma once
#include <cstdint>
#include <random>

#include "platform/MersenneTwister.h"

namespace Engine {

// The engine's global random generator. Reproducible when seeded (--seed); otherwise seeded
// from the system's entropy at start-up.
class Random {
public:
    // a <= n < b; returns a when b <= a.
    static int Range(int a, int b);
    // a <= f <= b.
    static float Range(float a, float b);
    // A float in [0, 1].
    static float Value();
    static void InitState(std::uint32_t seed);

    // Seeds the global generator and the stream of per-shuffle generators together.
    static void SeedProcess(std::uint64_t seed);

    // A fresh generator, as code creating its own unseeded generator would get one. Under a
    // process seed the sequence of these generators is reproducible too.
    static std::mt19937 NewSystemGenerator();
    // The seed NewSystemGenerator would take, for code that needs a cheaper generator of its own
    // (it advances the same stream).
    static std::uint32_t NewSystemSeed();

    // Moves the global generator on by `draws` numbers, as that many draws of Range or Value
    // would, for code that knows it would throw them away.
    static void Discard(int draws);
    // Moves the stream of new generators on by `count`, as that many NewSystemSeed calls would.
    static void DiscardSystemSeeds(int count);

private:
    static MersenneTwister& Global();
};

}  // namespace Engine

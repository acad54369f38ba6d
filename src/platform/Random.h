#pragma once
#include <cstdint>
#include <random>

#include "platform/MersenneTwister.h"

namespace Engine {

// The engine's global random generator. Reproducible when seeded (--seed); otherwise seeded
// from the system's entropy at start-up.
class Random {
public:
    // The draws are defined here, so a deal's hundred or so of them are not a call each.
    // a <= n < b; returns a when b <= a.
    static int Range(int a, int b) {
        if (b <= a)
            return a;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
        // A 32-bit draw scaled into the span (span < 2^32, so the product fits in 64 bits).
        const std::uint64_t offset = (static_cast<std::uint64_t>(Global()()) * span) >> 32;
        return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(offset));
    }
    // a <= f <= b.
    static float Range(float a, float b) { return a + (b - a) * Value(); }
    // A float in [0, 1].
    static float Value() {
        constexpr std::uint32_t kSteps = (1u << 24) - 1;
        return static_cast<float>(Global()() & kSteps) / static_cast<float>(kSteps);
    }
    static void InitState(std::uint32_t seed);

    // Seeds the global generator and the stream of per-shuffle generators together.
    static void SeedProcess(std::uint64_t seed);

    // A fresh generator, as code creating its own unseeded generator would get one. Under a
    // process seed the sequence of these generators is reproducible too.
    static std::mt19937 NewSystemGenerator();
    // The seed NewSystemGenerator would take, for code that needs a cheaper generator of its own
    // (it advances the same stream).
    static std::uint32_t NewSystemSeed() {
        return static_cast<std::uint32_t>(Mix(SystemSeedCounter()++));
    }

    // Moves the global generator on by `draws` numbers, as that many draws of Range or Value
    // would, for code that knows it would throw them away.
    static void Discard(int draws) {
        if (draws > 0)
            Global().discard(static_cast<unsigned long long>(draws));
    }
    // Moves the stream of new generators on by `count`, as that many NewSystemSeed calls would.
    static void DiscardSystemSeeds(int count) {
        if (count > 0)
            SystemSeedCounter() += static_cast<std::uint64_t>(count);
    }

private:
    // Function statics, so a draw made while other statics are set up finds them ready.
    static MersenneTwister& Global() {
        static MersenneTwister generator{std::random_device{}()};
        return generator;
    }
    static std::uint64_t& SystemSeedCounter() {
        static std::uint64_t counter = std::random_device{}();
        return counter;
    }
    // splitmix64: spreads consecutive counters into unrelated seeds.
    static std::uint64_t Mix(std::uint64_t value) {
        value += 0x9E3779B97F4A7C15ull;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
        return value ^ (value >> 31);
    }
};

}  // namespace Engine

#include "platform/Random.h"

namespace Engine {
namespace {

std::uint64_t& SystemSeedCounter() {
    static std::uint64_t counter = std::random_device{}();
    return counter;
}

// splitmix64: spreads consecutive counters into unrelated seeds.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

MersenneTwister& Random::Global() {
    static MersenneTwister generator{std::random_device{}()};
    return generator;
}

int Random::Range(int a, int b) {
    if (b <= a)
        return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // A 32-bit draw scaled into the span (span < 2^32, so the product fits in 64 bits).
    const std::uint64_t offset = (static_cast<std::uint64_t>(Global()()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(offset));
}

float Random::Value() {
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(Global()() & kSteps) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

void Random::InitState(std::uint32_t seed) {
    Global().seed(seed);
}

void Random::SeedProcess(std::uint64_t seed) {
    Global().seed(static_cast<std::uint32_t>(Mix(seed)));
    SystemSeedCounter() = Mix(seed ^ 0x5EEDull);
}

std::mt19937 Random::NewSystemGenerator() {
    return std::mt19937{NewSystemSeed()};
}

std::uint32_t Random::NewSystemSeed() {
    return static_cast<std::uint32_t>(Mix(SystemSeedCounter()++));
}

void Random::Discard(int draws) {
    if (draws > 0)
        Global().discard(static_cast<unsigned long long>(draws));
}

void Random::DiscardSystemSeeds(int count) {
    if (count > 0)
        SystemSeedCounter() += static_cast<std::uint64_t>(count);
}

}  // namespace Engine

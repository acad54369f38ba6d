/*
 * Seeds the two random streams: InitState restarts only the global one, SeedProcess both, each
 * from a differently mixed value.
 */
#include "platform/Random.h"

namespace Engine {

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

}  // namespace Engine

/*
 * Checks that Engine::Random repeats its draws under a fixed seed and keeps to its range bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"

namespace {

// Mixes 20 global draws with one from a fresh system generator, so comparing two results covers
// both sources.
std::vector<int> Draws() {
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i)
        draws.push_back(Engine::Random::Range(0, 1000));
    draws.push_back(static_cast<int>(Engine::Random::NewSystemGenerator()()));
    return draws;
}

TEST(Random, ASeedReproducesBothTheGlobalAndThePerShuffleGenerators) {
    Engine::Random::SeedProcess(42);
    const auto first = Draws();
    Engine::Random::SeedProcess(42);
    EXPECT_EQ(Draws(), first);
    Engine::Random::SeedProcess(43);
    EXPECT_NE(Draws(), first);
}

TEST(Random, RangesKeepTheirBounds) {
    Engine::Random::SeedProcess(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        // The upper bound is excluded for integers, giving 1 to 6, but allowed for floats.
        const int n = Engine::Random::Range(1, 7);
        ASSERT_GE(n, 1);
        ASSERT_LT(n, 7);
        sawLow |= n == 1;
        sawHigh |= n == 6;
        const float f = Engine::Random::Range(-1.0f, 2.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range returns its lower bound.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    // The width of this range does not fit in an int.
    const int wide =
        Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

}  // namespace

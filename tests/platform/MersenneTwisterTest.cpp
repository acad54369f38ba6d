// Our generator must give the standard generator's numbers exactly: seeded games, replays and
// the dealer's audit trail all rest on the stream staying what it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/MersenneTwister.h"

namespace {

TEST(MersenneTwister, GivesTheStandardNumbersForEverySeedAcrossRegenerations) {
    for (const std::uint32_t seed : {0u, 1u, 5489u, 0x9E3779B9u, 0xFFFFFFFFu}) {
        Engine::MersenneTwister ours(seed);
        std::mt19937 standard(seed);
        for (int i = 0; i < 5 * 624 + 7; ++i)  // several regenerations, ending inside one
            ASSERT_EQ(ours(), standard()) << "seed " << seed << " draw " << i;
    }
    Engine::MersenneTwister unseeded;
    EXPECT_EQ(unseeded(), std::mt19937{}());
}

TEST(MersenneTwister, DiscardingIsDrawingAndThrowingAway) {
    // Short and long skips, from the start, inside a block of words and across its end.
    for (const unsigned long long skip : {0ull, 1ull, 396ull, 623ull, 624ull, 625ull, 5000ull}) {
        Engine::MersenneTwister ours(77);
        std::mt19937 standard(77);
        ours();
        standard();
        ours.discard(skip);
        standard.discard(skip);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(ours(), standard()) << "after skipping " << skip;
    }
}

TEST(MersenneTwister, ReseedingStartsTheStreamAfresh) {
    Engine::MersenneTwister ours(3);
    for (int i = 0; i < 1000; ++i)
        ours();
    ours.seed(12);
    std::mt19937 standard(12);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(ours(), standard());
}

}  // namespace

/*
 * Checks that WeightedRandom::ChooseFrom returns an index in proportion to its weight, and -1 when
 * no weight is positive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "spawning/WeightedRandom.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

TEST(WeightedRandom, NothingToChooseFromIsMinusOne) {
    EXPECT_EQ(WeightedRandom::ChooseFrom({}), -1);
    const std::vector<float> zeros{0, 0, 0};
    EXPECT_EQ(WeightedRandom::ChooseFrom(zeros), -1);
}

// The weights add up to 4, so index 3 should take 3 / 4 of the draws. Zeros at both ends and in
// the middle catch a choice that slips onto a neighbour.
TEST(WeightedRandom, ChoosesInProportionAndNeverAZeroWeight) {
    Engine::Random::SeedProcess(8);
    const std::vector<float> weights{0, 1, 0, 3, 0};
    std::vector<int> counts(weights.size());
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        ++counts.at(WeightedRandom::ChooseFrom(weights));
    EXPECT_EQ(counts[0] + counts[2] + counts[4], 0);
    EXPECT_NEAR(counts[3] / static_cast<double>(draws), 0.75, 0.02);
}

// The weights need not add up to 1.
TEST(WeightedRandom, ASinglePositiveWeightIsAlwaysChosen) {
    Engine::Random::SeedProcess(9);
    const std::vector<float> weights{0, 0, 0.001f};
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(WeightedRandom::ChooseFrom(weights), 2);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

/*
 * Checks that a weighted choice returns an index in proportion to the weights, or -1 when there is
 * nothing to choose. The choice by running totals is compared with the choice by weights from the
 * same seed, in both the index and the random number that follows.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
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

// Index 3 holds 3 of the total weight of 4, hence the share of 0.75. A result of -1 would make
// at() throw, as it turns into a huge index.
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

TEST(WeightedRandom, ASinglePositiveWeightIsAlwaysChosen) {
    Engine::Random::SeedProcess(9);
    const std::vector<float> weights{0, 0, 0.001f};
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(WeightedRandom::ChooseFrom(weights), 2);
}

// The dealer chooses by running totals; it must pick what the weights themselves would pick,
// from the same draw, and leave the generator where they leave it.
TEST(WeightedRandom, RunningTotalsChooseWhatTheirWeightsChoose) {
    std::mt19937 lists(5);
    std::uniform_int_distribution<int> length(1, 17), weight(0, 10);
    for (int list = 0; list < 2000; ++list) {
        std::vector<float> weights(length(lists));
        std::vector<int> totals;
        int total = 0;
        for (float& w : weights) {
            // The weights are whole numbers, so the integer totals match them exactly; a zero
            // repeats the total before it, as 2, 0, 5 gives 2, 2, 7.
            w = static_cast<float>(weight(lists));
            total += static_cast<int>(w);
            totals.push_back(total);
        }
        Engine::Random::SeedProcess(list);
        const int byWeights = WeightedRandom::ChooseFrom(weights);
        // Drawn only to show where the choice left the generator: one draw more or less would
        // shift this number.
        const int nextAfterWeights = Engine::Random::Range(0, 1 << 30);
        Engine::Random::SeedProcess(list);
        ASSERT_EQ(WeightedRandom::ChooseByRunningTotals(totals), byWeights) << "list " << list;
        ASSERT_EQ(Engine::Random::Range(0, 1 << 30), nextAfterWeights) << "list " << list;
    }
    EXPECT_EQ(WeightedRandom::ChooseByRunningTotals({}), -1);
    const std::vector<int> zeros{0, 0};
    EXPECT_EQ(WeightedRandom::ChooseByRunningTotals(zeros), -1);
    const std::vector<int> tooHeavy{1 << 24};
    EXPECT_THROW(WeightedRandom::ChooseByRunningTotals(tooHeavy), std::invalid_argument);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

/*
 * Checks a deck that deals each colour number once before it refills, and a shuffle that orders
 * items by random keys. The deal test seeds the process-wide generator first, while the shuffle
 * takes its seed as an argument, so one call can be repeated exactly. The shuffle is held to two
 * standards: it must keep every item, and its order must be that of a stable sort by the same
 * keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/Random.h"
#include "spawning/ColorDeck.h"
#include "spawning/KeyShuffle.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

TEST(ColorDeck, ResetHoldsTheNumbersOneToTheColourCount) {
    ColorDeck deck;
    deck.Reset(13);
    std::vector<int> expected(13);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(deck.Numbers(), expected);
}

TEST(ColorDeck, DealsEveryNumberOnceThenRefills) {
    Engine::Random::SeedProcess(4);
    ColorDeck deck;
    deck.Reset(5);
    std::set<int> dealt;
    for (int i = 0; i < 5; ++i)
        dealt.insert(deck.GetDifferentRandomNumber());
    EXPECT_EQ(dealt, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(deck.Numbers().empty());
    // The sixth deal finds the deck empty, so it puts back 1 to 5 and takes one, which leaves
    // four.
    const int next = deck.GetDifferentRandomNumber();  // refilled
    EXPECT_GE(next, 1);
    EXPECT_LE(next, 5);
    EXPECT_EQ(deck.Numbers().size(), 4u);
}

// Reset accepts a count of zero; the error comes with the first deal, when a refill has nothing to
// put back.
TEST(ColorDeck, NoColoursIsAnError) {
    ColorDeck deck;
    deck.Reset(0);
    EXPECT_THROW(deck.GetDifferentRandomNumber(), std::logic_error);
}

TEST(KeyShuffle, PermutesReproduciblyAndReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        std::vector<int> items{1, 2, 3};
        ShuffleByRandomKeys(std::span<int>(items), seed);
        std::vector<int> again{1, 2, 3};
        ShuffleByRandomKeys(std::span<int>(again), seed);
        ASSERT_EQ(items, again);
        std::vector<int> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(items);
    }
    // Three items have 3 * 2 * 1 = 6 orders, and the 200 seeds must produce them all.
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> many(100);
    std::iota(many.begin(), many.end(), 0);
    std::vector<int> shuffled = many;
    ShuffleByRandomKeys(std::span<int>(shuffled), 5u);  // longer than the key buffer on the stack
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

// Every length, each with its own sorting network up to sixteen and the ordinary sort beyond,
// gives the order of a plain stable sort by the same keys.
TEST(KeyShuffle, OrdersByTheKeysAsAStableSortDoesAtEveryLength) {
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::uint32_t seed = 0; seed < 50; ++seed) {
            std::vector<int> items(length);
            std::iota(items.begin(), items.end(), 0);
            // The expected order relies on the shuffle drawing one key per item, first item first,
            // from a stream with the same seed.
            KeyShuffleDetail::KeyStream keys(seed);
            std::vector<std::pair<std::uint32_t, int>> keyed;
            for (const int item : items)
                keyed.emplace_back(keys.Next(), item);
            // Compares keys alone, so items with equal keys keep their first order.
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<int> expected;
            for (const auto& [key, item] : keyed)
                expected.push_back(item);
            ShuffleByRandomKeys(std::span<int>(items), seed);
            ASSERT_EQ(items, expected) << "length " << length << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

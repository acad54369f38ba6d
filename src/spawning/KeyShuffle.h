#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

namespace KeyShuffleDetail {

// A small splitmix generator: a full engine generator's set-up alone would cost more than a
// whole deal.
class KeyStream {
public:
    explicit KeyStream(std::uint32_t seed) : state_(seed) {}
    // A non-negative 31-bit key.
    std::uint32_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 33);
    }

private:
    std::uint64_t state_;
};

// The comparators of Batcher's odd-even merge sort for exactly N entries: the network of the
// next power of two, less every comparator that reaches past entry N. Entries past N would hold
// the largest value, which no comparator moves, so those comparators would never swap.
template <int N>
struct Network {
    static constexpr int kPowerOfTwo = std::bit_ceil(static_cast<unsigned>(N));
    struct Pairs {
        std::array<std::pair<std::uint8_t, std::uint8_t>, kPowerOfTwo * kPowerOfTwo> pairs{};
        int count = 0;
    };
    static constexpr Pairs Build() {
        Pairs out;
        for (int p = 1; p < kPowerOfTwo; p <<= 1) {
            for (int k = p; k >= 1; k >>= 1) {
                for (int j = k % p; j + k < kPowerOfTwo; j += 2 * k) {
                    for (int i = 0; i < k; ++i) {
                        if ((i + j) / (p * 2) == (i + j + k) / (p * 2) && i + j + k < N) {
                            out.pairs[out.count++] = {static_cast<std::uint8_t>(i + j),
                                                      static_cast<std::uint8_t>(i + j + k)};
                        }
                    }
                }
            }
        }
        return out;
    }
    static constexpr Pairs kPairs = Build();

    static void CompareExchange(std::uint64_t& a, std::uint64_t& b) {
        const std::uint64_t swap = (a ^ b) & (0 - static_cast<std::uint64_t>(b < a));
        a ^= swap;
        b ^= swap;
    }
    template <std::size_t... C>
    static void Run([[maybe_unused]] std::uint64_t* v,
                    std::index_sequence<C...>) {  // none for N = 1
        (CompareExchange(v[kPairs.pairs[C].first], v[kPairs.pairs[C].second]), ...);
    }
    // Sorts N values ascending.
    static void Sort(std::uint64_t* v) { Run(v, std::make_index_sequence<kPairs.count>{}); }
};

// The keys joined with their item's index are all different, so sorting them is a stable sort
// by key; a sorting network does it without the branches random keys would mispredict.
template <int N, class T>
void SortByKeys(std::span<T> items, KeyStream& keys) {
    std::uint64_t packed[N];
    for (std::size_t i = 0; i < N; ++i)
        packed[i] = (std::uint64_t{keys.Next()} << 32) | i;
    Network<N>::Sort(packed);
    T sorted[N];
    for (std::size_t i = 0; i < N; ++i)
        sorted[i] = std::move(items[packed[i] & 0xFFFFFFFFu]);
    std::move(sorted, sorted + N, items.begin());
}

inline constexpr std::size_t kLongestNetwork = 16;

// One network per length, so a deck of 13 colours runs 48 comparators rather than the 63 of
// sixteen places.
template <class T, std::size_t... Lengths>
void SortByKeysOfLength(std::span<T> items, KeyStream& keys, std::index_sequence<Lengths...>) {
    using Sorter = void (*)(std::span<T>, KeyStream&);
    static constexpr Sorter kSorters[] = {&SortByKeys<static_cast<int>(Lengths) + 1, T>...};
    kSorters[items.size() - 1](items, keys);
}

}  // namespace KeyShuffleDetail

// Shuffles the way our dealing code always has: a fresh generator per shuffle, one non-negative
// 31-bit key per item in order, then a stable sort by key (equal keys keep their order).
template <class T>
void ShuffleByRandomKeys(std::span<T> items, std::uint32_t seed) {
    using namespace KeyShuffleDetail;
    KeyStream keys(seed);
    if (items.empty())
        return;
    if (items.size() <= kLongestNetwork)
        return SortByKeysOfLength(items, keys, std::make_index_sequence<kLongestNetwork>{});
    // Longer lists (a theme with many colours): the same order, the ordinary way.
    std::vector<std::pair<std::uint64_t, T>> keyed;
    keyed.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        keyed.emplace_back((std::uint64_t{keys.Next()} << 32) | i, std::move(items[i]));
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = std::move(keyed[i].second);
}

// The same with the next generator of the engine's stream.
template <class T>
void ShuffleByRandomKeys(std::span<T> items) {
    ShuffleByRandomKeys(items, Engine::Random::NewSystemSeed());
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

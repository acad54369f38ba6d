#pragma once
#include <algorithm>
#include <array>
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

// The comparators of Batcher's odd-even merge sort for N entries (N a power of two).
template <int N>
struct Network {
    struct Pairs {
        std::array<std::pair<std::uint8_t, std::uint8_t>, N * N> pairs{};
        int count = 0;
    };
    static constexpr Pairs Build() {
        Pairs out;
        for (int p = 1; p < N; p <<= 1) {
            for (int k = p; k >= 1; k >>= 1) {
                for (int j = k % p; j + k < N; j += 2 * k) {
                    for (int i = 0; i < k; ++i) {
                        if ((i + j) / (p * 2) == (i + j + k) / (p * 2)) {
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
    static void Run(std::uint64_t* v, std::index_sequence<C...>) {
        (CompareExchange(v[kPairs.pairs[C].first], v[kPairs.pairs[C].second]), ...);
    }
    // Sorts `n` <= N values ascending; the entries past `n` are overwritten.
    static void Sort(std::uint64_t* v, std::size_t n) {
        std::fill(v + n, v + N, ~std::uint64_t{0});
        Run(v, std::make_index_sequence<kPairs.count>{});
    }
};

// The keys joined with their item's index are all different, so sorting them is a stable sort
// by key; a sorting network does it without the branches random keys would mispredict.
template <int N, class T>
void SortByKeys(std::span<T> items, KeyStream& keys) {
    std::uint64_t packed[N];
    for (std::size_t i = 0; i < items.size(); ++i)
        packed[i] = (std::uint64_t{keys.Next()} << 32) | i;
    Network<N>::Sort(packed, items.size());
    T sorted[N];
    for (std::size_t i = 0; i < items.size(); ++i)
        sorted[i] = std::move(items[packed[i] & 0xFFFFFFFFu]);
    std::move(sorted, sorted + items.size(), items.begin());
}

}  // namespace KeyShuffleDetail

// Shuffles the way our dealing code always has: a fresh generator per shuffle, one non-negative
// 31-bit key per item in order, then a stable sort by key (equal keys keep their order).
template <class T>
void ShuffleByRandomKeys(std::span<T> items, std::uint32_t seed) {
    using namespace KeyShuffleDetail;
    KeyStream keys(seed);
    if (items.size() <= 4)
        return SortByKeys<4>(items, keys);
    if (items.size() <= 16)
        return SortByKeys<16>(items, keys);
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

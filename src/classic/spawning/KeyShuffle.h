#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// Shuffles the way our dealing code always has: a fresh generator per shuffle, one non-negative
// 31-bit key per item in order, then a stable sort by key (equal keys keep their order). The
// generator is a small splitmix seeded from the engine's stream of new generators: a full engine
// generator's set-up alone would cost more than a whole deal.
template <class T>
void ShuffleByRandomKeys(std::span<T> items, std::uint32_t seed) {
    std::uint64_t state = seed;
    auto nextKey = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 33);
    };
    // The lists shuffled here are short (rotations, slots, colours, lines): insertion sort on a
    // key buffer that stays on the stack for them.
    std::uint32_t localKeys[32];
    std::vector<std::uint32_t> heapKeys;
    std::uint32_t* keys = localKeys;
    if (items.size() > std::size(localKeys)) {
        heapKeys.resize(items.size());
        keys = heapKeys.data();
    }
    for (std::size_t i = 0; i < items.size(); ++i) keys[i] = nextKey();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::uint32_t key = keys[i];
        T item = std::move(items[i]);
        std::size_t j = i;
        for (; j > 0 && keys[j - 1] > key; --j) {
            keys[j] = keys[j - 1];
            items[j] = std::move(items[j - 1]);
        }
        keys[j] = key;
        items[j] = std::move(item);
    }
}

// The same with the next generator of the engine's stream.
template <class T>
void ShuffleByRandomKeys(std::span<T> items) {
    ShuffleByRandomKeys(items, Engine::Random::NewSystemSeed());
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza

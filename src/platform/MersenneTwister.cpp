#include "platform/MersenneTwister.h"

namespace Engine {
namespace {

constexpr std::uint32_t kUpperBit = 0x80000000u;
constexpr std::uint32_t kLowerBits = 0x7FFFFFFFu;
constexpr std::uint32_t kTwist = 0x9908B0DFu;

// One new word from the word it replaces, the one after it and the one kShift on. No branch on
// the low bit, so the loops below run as vector instructions.
std::uint32_t Twisted(std::uint32_t word, std::uint32_t nextWord, std::uint32_t farWord) {
    const std::uint32_t y = (word & kUpperBit) | (nextWord & kLowerBits);
    return farWord ^ (y >> 1) ^ ((0u - (y & 1u)) & kTwist);
}

}  // namespace

void MersenneTwister::seed(result_type value) {
    state_[0] = value;
    for (int i = 1; i < kWords; ++i) {
        const result_type previous = state_[i - 1];
        state_[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<result_type>(i);
    }
    next_ = kWords;
}

void MersenneTwister::Regenerate() {
    // Each word reads the next one before it is replaced and a far one at least 227 words away,
    // so consecutive words can be made together.
    int i = 0;
    for (; i < kWords - kShift; ++i)
        state_[i] = Twisted(state_[i], state_[i + 1], state_[i + kShift]);
    for (; i < kWords - 1; ++i)
        state_[i] = Twisted(state_[i], state_[i + 1], state_[i + kShift - kWords]);
    state_[kWords - 1] = Twisted(state_[kWords - 1], state_[0], state_[kShift - 1]);
    next_ = 0;
}

void MersenneTwister::discard(unsigned long long count) {
    while (count > static_cast<unsigned long long>(kWords - next_)) {
        count -= static_cast<unsigned long long>(kWords - next_);
        Regenerate();
    }
    next_ += static_cast<int>(count);
}

}  // namespace Engine

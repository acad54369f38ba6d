#pragma once
#include <array>
#include <cstdint>

namespace Engine {

// The 32-bit Mersenne Twister: the numbers of std::mt19937 for the same seed, from a state of
// 32-bit words. The standard library keeps them in 64-bit words here, which halves what one
// vector instruction of the regeneration takes, and a game draws enough numbers (a deal alone
// about a hundred) for the regeneration to show.
class MersenneTwister {
public:
    using result_type = std::uint32_t;
    static constexpr result_type default_seed = 5489u;

    explicit MersenneTwister(result_type value = default_seed) { seed(value); }

    void seed(result_type value);
    result_type operator()() {
        if (next_ >= kWords)
            Regenerate();
        return Temper(state_[next_++]);
    }
    // The same as that many calls, without tempering the words it skips.
    void discard(unsigned long long count);

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

private:
    static constexpr int kWords = 624;
    static constexpr int kShift = 397;

    static result_type Temper(result_type y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        return y ^ (y >> 18);
    }
    void Regenerate();

    std::array<result_type, kWords> state_{};
    int next_ = kWords;
};

}  // namespace Engine

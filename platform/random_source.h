#pragma once

#include <cstdint>

namespace zk {

// The lessons' random draws: a linear congruential generator whose draw of a
// number below n takes the high half of seed times n, so that a given seed
// repeats a run exactly.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) : seed_(seed) {}
    void seed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t currentSeed() const { return seed_; }
    // A number from 0 to n - 1; 0 when n is not positive.
    int below(int n) {
        seed_ = seed_ * 134775813u + 1u;
        return n > 0 ? static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32) : 0;
    }

private:
    std::uint32_t seed_;
};

}  // namespace zk

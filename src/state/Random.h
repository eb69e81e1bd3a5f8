#pragma once

#include <cstdint>

namespace state {

// The game's one random generator: seed := seed * 134775813 + 1, and Random(n) is the upper
// half of n * seed. It starts at 0 and is never seeded from the clock, so runs repeat.
class Random {
public:
    std::int32_t operator()(std::int32_t n)
    {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<std::int32_t>(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * seed_) >> 32);
    }
    std::uint32_t seed() const { return seed_; }

private:
    std::uint32_t seed_ = 0;
};

}  // namespace state

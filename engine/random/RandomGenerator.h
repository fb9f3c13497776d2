#pragma once
// A seedable pseudo-random generator (xoshiro256**), the same sequence on every platform.
//   NextDouble(): [0, 1)    Next(): [0, 2147483647)    Next(max): [0, max)    Next(min, max): [min, max)
// Next(max) with max < 0 and Next(min, max) with min > max throw std::out_of_range.
#include <cstdint>

namespace Engine {

class RandomGenerator {
public:
    // Seeded from the engine's global source, so a seeded global source makes these repeatable too.
    RandomGenerator();
    explicit RandomGenerator(std::int64_t seed);

    double NextDouble();
    std::int32_t Next();
    std::int32_t Next(std::int32_t maxExclusive);
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);

    // Raw draws for the engine's own use.
    std::uint64_t NextUInt64();
    std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }
    void Seed(std::int64_t seed);

private:
    std::uint64_t s_[4];
};

}  // namespace Engine

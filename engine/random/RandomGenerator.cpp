/*
 * Produces a repeatable number sequence from four 64-bit words of state. Seed fills them, and
 * every draw passes through NextUInt64, which advances them by one step. There is no lock here, so
 * a generator shared between threads needs one from its owner, as in Random.
 */
#include "engine/random/RandomGenerator.h"

#include <stdexcept>

#include "engine/random/Random.h"

namespace Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(static_cast<std::int64_t>(Random::NextSeed())) {}
RandomGenerator::RandomGenerator(std::int64_t seed) { Seed(seed); }

void RandomGenerator::Seed(std::int64_t seed) {
    std::uint64_t x = static_cast<std::uint64_t>(seed);
    // The four inputs differ and the mixing is one-to-one, so at most one word can be zero; with
    // all four zero the sequence would stay at zero.
    for (auto& s : s_) s = SplitMix(x);
}

std::uint64_t RandomGenerator::NextUInt64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] changes. The steps below use each other's results, so another order gives
    // another sequence.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

// Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

std::int32_t RandomGenerator::Next() { return Next(0, 2147483647); }

std::int32_t RandomGenerator::Next(std::int32_t maxExclusive) {
    if (maxExclusive < 0) throw std::out_of_range("RandomGenerator::Next: maxValue is negative");
    return Next(0, maxExclusive);
}

std::int32_t RandomGenerator::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (minInclusive > maxExclusive)
        throw std::out_of_range("RandomGenerator::Next: minValue is greater than maxValue");
    // Equal bounds return without a draw, so the sequence doesn't move.
    if (minInclusive == maxExclusive) return minInclusive;
    const std::uint64_t width = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextUInt32()) * width) >> 32;
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(pick));
}

}  // namespace Engine

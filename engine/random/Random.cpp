/*
 * Draws random values from one shared generator, with two queues of scripted values that go first
 * while they last. The float methods all build on Value and so on UnitDraw; the int Range has its
 * own queue. One non-recursive mutex guards the state, so UnitDraw expects its caller to hold it,
 * and composite methods take it anew for each draw.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include "engine/random/RandomGenerator.h"

namespace Engine {

namespace {
struct GlobalState {
    std::mutex mutex;
    // The explicit seed matters: the default constructor draws from Random::NextSeed, which would
    // enter State again while its static is still being built.
    RandomGenerator gen{0x5EED};
    std::deque<float> scripted;
    std::deque<std::int32_t> scriptedInts;
};
GlobalState& State() {
    static GlobalState s;
    return s;
}

float UnitDraw(GlobalState& s) {
    if (!s.scripted.empty()) {
        float v = s.scripted.front();
        s.scripted.pop_front();
        // clamp would let NaN through, so it becomes 0.
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    }
    // 32 random bits over 2^32 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(s.gen.NextUInt32()) / 4294967295.0);
}
}  // namespace

void Random::InitState(std::int64_t seed) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Scripted values survive a reseed; ClearScript drops them.
    s.gen.Seed(seed);
}

float Random::Value() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return UnitDraw(s);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    // Returned directly because rounding in the formula below could miss the maximum.
    if (t >= 1.0f) return maxInclusive;
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    float lo = std::min(minInclusive, maxInclusive), hi = std::max(minInclusive, maxInclusive);
    return std::clamp(v, lo, hi);
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (maxExclusive <= minInclusive) {
        // An empty range uses up one scripted int but leaves the generator untouched.
        if (!s.scriptedInts.empty()) s.scriptedInts.pop_front();
        return minInclusive;
    }
    if (!s.scriptedInts.empty()) {
        std::int32_t v = s.scriptedInts.front();
        s.scriptedInts.pop_front();
        return std::clamp(v, minInclusive, maxExclusive - 1);
    }
    // Subtracts in 64 bits because the full range overflows an int32. The draw is then scaled
    // without division: width 6 and draw 0x80000000 give pick 3.
    const std::uint64_t width = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t pick = (static_cast<std::uint64_t>(s.gen.NextUInt32()) * width) >> 32;
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(pick));
}

Vector3 Random::InsideUnitSphere() {
    // Rejection sampling from the cube; the scripted path cannot loop forever since each try draws.
    for (int i = 0; i < 64; ++i) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
    // About half the cube lies in the ball, so generator draws hardly ever get here; a script of
    // 192 ones does.
    return Vector3::Zero();
}

Quaternion Random::RotationUniform() {
    // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
    constexpr float kTwoPi = 6.28318530717958647692f;
    // Value stays within 0..1, so neither square root below sees a negative number.
    float u1 = Value(), u2 = Value(), u3 = Value();
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return {a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2), b * std::sin(kTwoPi * u3), b * std::cos(kTwoPi * u3)};
}

void Random::Script(std::vector<float> values) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.scripted.assign(values.begin(), values.end());
}

void Random::ScriptInts(std::vector<std::int32_t> ints) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.scriptedInts.assign(ints.begin(), ints.end());
}

void Random::ClearScript() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.scripted.clear();
    s.scriptedInts.clear();
}

std::uint64_t Random::NextSeed() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Comes from the generator even while scripted values are queued.
    return s.gen.NextUInt64();
}

}  // namespace Engine

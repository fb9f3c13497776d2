/*
 * Checks the static Random and the RandomGenerator class: float ranges that reach both ends, int
 * ranges that leave out the upper one, repeatable sequences and the errors for bad bounds.
 * Scripted values are used up one per draw, so the expectations must stay in the order of the
 * script lists. Random keeps its script and seed in state shared between tests, which is why the
 * fixture clears and reseeds it; the RandomGenerator test passes explicit seeds and needs no
 * fixture.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>

#include "engine/random/RandomGenerator.h"

namespace {
using Engine::Random;
using Engine::RandomGenerator;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearScript();
        Random::InitState(1234);
    }
    void TearDown() override { Random::ClearScript(); }
};

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
    // One entry per draw below, in order. The 0.5 gives -2 + 0.5 * 4 = 0, and the last two lie
    // outside 0..1 to reach the clamp.
    Random::Script({0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 1.0f, 7.0f, -3.0f});
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);  // exactly the upper end, no rounding below it
    EXPECT_FLOAT_EQ(Random::Range(-2.0f, 2.0f), 0.0f);
    EXPECT_EQ(Random::Range(5.0f, 1.0f), 1.0f);  // reversed ends stay inside them
    EXPECT_EQ(Random::Value(), 1.0f);            // scripted values are clamped to 0..1
    EXPECT_EQ(Random::Value(), 0.0f);
}

TEST_F(RandomTest, UnscriptedDrawsStayInside) {
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(-3.5f, 2.25f);
        ASSERT_GE(r, -3.5f);
        ASSERT_LE(r, 2.25f);
    }
}

TEST_F(RandomTest, IntRangeExcludesUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        int id = Random::Range(100000, 999999);
        ASSERT_GE(id, 100000);
        ASSERT_LE(id, 999998);
        // The width of this range, 2^32 - 1, does not fit in an int, so a plain signed subtraction
        // of the bounds would overflow.
        int full = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(full, INT_MAX);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty or reversed int range is no error: it returns the first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);

    Random::ScriptInts({1, 10, -4});
    EXPECT_EQ(Random::Range(0, 3), 1);
    EXPECT_EQ(Random::Range(0, 3), 2);  // clamped below the excluded end
    EXPECT_EQ(Random::Range(0, 3), 0);
}

TEST_F(RandomTest, SeedRepeatsTheSequence) {
    Random::InitState(99);
    std::vector<float> a;
    for (int i = 0; i < 5; ++i) a.push_back(Random::Value());
    // Built after the same five draws as g2 below, so both take their seed from the same point of
    // the global sequence.
    RandomGenerator g1;
    Random::InitState(99);
    std::vector<float> b;
    for (int i = 0; i < 5; ++i) b.push_back(Random::Value());
    RandomGenerator g2;
    EXPECT_EQ(a, b);
    EXPECT_EQ(g1.NextDouble(), g2.NextDouble());  // fresh generators follow the global seed
}

TEST_F(RandomTest, ScriptedShapesStayInShape) {
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        auto q = Random::RotationUniform();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
}

TEST(RandomGeneratorTest, RangesAndErrors) {
    RandomGenerator g(7);
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        double d = g.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        int n = g.Next(4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        int m = g.Next(-5, -2);
        ASSERT_GE(m, -5);
        ASSERT_LT(m, -2);
        // With only -5, -4 and -3 possible, 20000 draws must hit the inclusive lower end.
        sawLow |= m == -5;
        ASSERT_GE(g.Next(), 0);
    }
    EXPECT_TRUE(sawLow);
    // Empty ranges return their lower end; a negative maximum or a minimum above the maximum
    // throws.
    EXPECT_EQ(g.Next(0), 0);
    EXPECT_EQ(g.Next(3, 3), 3);
    EXPECT_THROW(g.Next(-1), std::out_of_range);
    EXPECT_THROW(g.Next(4, 3), std::out_of_range);

    RandomGenerator a(42), b(42), c(43);
    EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
    EXPECT_NE(a.NextUInt64(), c.NextUInt64());
}

}  // namespace

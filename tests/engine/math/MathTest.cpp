/*
 * Fixes the numeric conventions of the math types with small known results; the functions are
 * called directly, without a runtime or fixture.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/VectorInt.h"

using namespace Engine;

// Ties go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, where std::round would give 1 and
// 3.
TEST(Mathf, RoundingIsHalfToEven) {
    struct Case {
        float in;
        int out;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
}

TEST(Mathf, AngleHelpers) {
    // The result is the shortest signed turn: 10 - 350 = -340, which wraps to +20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // A negative input wraps up into the range, whereas fmod would keep -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // The step is capped at the target: 9 + 3 would pass 10.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10) << "clamped";
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float v = 0, x = 0;
    for (int i = 0; i < 300; ++i) {
        // v is updated by the call and must be carried into the next one. The 300 steps cover five
        // simulated seconds.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Vector3Math, Basics) {
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90);
    // The sign follows the cross product against the axis: x cross z points along -y, hence -90
    // about +y.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90);
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 1, 0}, {0, 1, 0}), Vector3(1, 0, 0));
    // A zero vector has no direction, so it stays zero instead of dividing by its length.
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 1).Magnitude(), 1);
}

TEST(QuaternionMath, LookRotationAndInverse) {
    Quaternion q = Quaternion::LookRotation({1, 0, 0});
    // Forward is +z, so looking along +x is a yaw of +90 degrees.
    Vector3 f = q * Vector3::Forward();
    EXPECT_NEAR(f.x, 1, 1e-5f);
    EXPECT_NEAR(q.EulerAngles().y, 90, 1e-3f);
    Vector3 back = Quaternion::Inverse(q) * f;
    EXPECT_NEAR(back.z, 1, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 45, 0)), 45, 1e-3f);
    Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.EulerAngles().y, 45, 1e-3f);
    // Opposite vectors have a zero cross product and so give no rotation axis; the half turn must
    // still come out.
    Quaternion ft = Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1});
    EXPECT_NEAR((ft * Vector3(0, 0, 1)).z, -1, 1e-5f);
}

TEST(RectMath, ContainsIsHalfOpen) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The minimum edges belong to the rectangle and the maximum edges do not, so a neighbour
    // starting at x = 10 merely touches it.
    EXPECT_FALSE(r.Contains({10, 0}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_EQ(r.Center(), Vector2(5, 2.5f));
}

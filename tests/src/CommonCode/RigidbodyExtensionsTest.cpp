// Ballistics helpers, layer masks and the nearest ray hit.
#include <gtest/gtest.h>

#include "CommonCode/Portable/Extensions/RigidbodyExtensions.h"
#include "CommonCode/Portable/Extensions/Vector3Extensions.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Extensions::RigidbodyExtensions;

namespace {
// The engine fixture supplies the scene and the captured log. Each test builds its own bodies
// through Body().
class Ballistics : public Testing::EngineFixture {
protected:
    // Returns a plain pointer to a component on a newly created scene object, so the caller must
    // not delete it. Drag defaults to zero, which keeps the drag term out of the gravity cases.
    Rigidbody* Body(const Vector3& at, bool gravity, float drag = 0.0f) {
        auto* o = SceneObject::Create("body");
        o->GetTransform().SetPosition(at);
        auto* b = o->AddComponent<Rigidbody>();
        b->SetUseGravity(gravity);
        b->SetDrag(drag);
        return b;
    }
};
// Compares each component with a tolerance of 1e-4, since the formulas round in float. The text in
// what tells which check failed.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
}  // namespace

TEST_F(Ballistics, LaunchVelocityReachesTheTarget) {
    auto* still = Body({1, 2, 3}, false);
    // With one second of flight and no gravity the velocity is just the offset: (4, 6, 3) - (1, 2,
    // 3) = (3, 4, 0).
    ExpectNear(RigidbodyExtensions::CalculateVelocity(*still, Vector3(4, 6, 3), -1), {3, 4, 0}, "speed -1, no gravity");

    auto* thrown = Body({0, 0, 0}, true);
    const Vector3 target{10, 0, 0};
    const Vector3 g = Physics::Gravity();
    // Speed -1: one second of flight, v = d - g/2; the predicted position after 1 s is the target.
    const Vector3 v1 = RigidbodyExtensions::CalculateVelocity(*thrown, target, -1);
    // Half of g is taken off because gravity adds g * t * t / 2 over the flight, which is g / 2 at
    // t = 1.
    ExpectNear(v1, target - g / 2.0f, "speed -1 with gravity");
    ExpectNear(RigidbodyExtensions::CalculatePosition(*thrown, v1, 1.0f), target, "lands after 1 s");
    // Speed 5 over 10 m: two seconds.
    const Vector3 v5 = RigidbodyExtensions::CalculateVelocity(*thrown, target, 5);
    // The flight time is distance over speed, 10 / 5 = 2 s. The velocity is checked by feeding it
    // back into the position formula, so the two helpers must agree on how gravity is applied.
    ExpectNear(RigidbodyExtensions::CalculatePosition(*thrown, v5, 2.0f), target, "lands after 2 s");
}

TEST_F(Ballistics, PredictedPositionWithDrag) {
    auto* b = Body({1, 0, 0}, false, 0.5f);
    // p0 + (v - c v t / 2) t with c = 0.5, v = (2,0,0), t = 2: 1 + (2 - 1) * 2 = 3.
    ExpectNear(RigidbodyExtensions::CalculatePosition(*b, {2, 0, 0}, 2.0f), {3, 0, 0}, "drag");
}

TEST_F(Ballistics, TrajectorySamplesAndStopsWhenPointsMeet) {
    auto* resting = Body({1, 1, 1}, false);
    // Ten steps of 0.1 would fit into the second, but a body at rest gives the same point again,
    // so sampling stops after the first.
    const auto one = RigidbodyExtensions::TrajectoryTime(*resting, Vector3::Zero(), 1.0f, 0.1f);
    ASSERT_EQ(one.size(), 1u);
    ExpectNear(one[0], {1, 1, 1}, "single point");

    auto* atOrigin = Body({0, 0, 0}, false);
    // The same standstill at the origin still gives all 1 / 0.25 = 4 samples: the early stop does
    // not apply there.
    EXPECT_EQ(RigidbodyExtensions::TrajectoryTime(*atOrigin, Vector3::Zero(), 1.0f, 0.25f).size(), 4u);

    auto* moving = Body({0, 0, 0}, false);
    const auto pts = RigidbodyExtensions::TrajectoryTime(*moving, {1, 0, 0}, 1.0f, 0.25f);
    ASSERT_EQ(pts.size(), 4u);
    // Samples start at time 0 and leave out the end: 0, 0.25, 0.5 and 0.75 s. At speed 1 the last
    // one lies at x = 0.75.
    ExpectNear(pts[3], {0.75f, 0, 0}, "last sample");

    // A step of zero would never advance the time. It is refused with an error and an empty list.
    EXPECT_TRUE(RigidbodyExtensions::TrajectoryTime(*moving, {1, 0, 0}, 1.0f, 0.0f).empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "TrajectoryTime: the step must be above 0"));
}

TEST_F(Ballistics, LayerMaskAndNearestHit) {
    auto* o = SceneObject::Create("o");
    o->SetLayer(4);
    // The mask holds one bit per layer number: layer 4 is 1 << 4 = 16. The mask -1 has every bit
    // set and matches too, while 1 << 3 = 8 does not.
    EXPECT_TRUE(RigidbodyExtensions::Contains(1 << 4, *o));
    EXPECT_TRUE(RigidbodyExtensions::Contains(-1, *o));
    EXPECT_FALSE(RigidbodyExtensions::Contains(1 << 3, *o));

    RaycastHit a, b, c;
    a.point = {3, 0, 0};
    b.point = {-1, 0, 0};
    c.point = {1, 0, 0};
    // b and c are equally far from the origin, so the order of the list decides between them.
    // Swapping them would change the expected result.
    const RaycastHit n = Extensions::Vector3Extensions::Nearest(std::vector<RaycastHit>{a, b, c}, Vector3::Zero());
    EXPECT_EQ(n.point.x, -1);  // first of the two at distance 1
    // An empty list gives a default hit, which tests as false and has a zero point. Callers can
    // tell it from a real hit by the bool test.
    const RaycastHit none = Extensions::Vector3Extensions::Nearest(std::vector<RaycastHit>{}, Vector3::Zero());
    EXPECT_FALSE(none);
    EXPECT_EQ(none.point.SqrMagnitude(), 0);
}

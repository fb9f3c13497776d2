// The camera controllers and shakes: the rotation shake's roll-only default and its restart, the
// position shake's strength and rest position, the boxed camera target, the look controller over the
// registry, the sphere around its target, and the clamper's tuning routines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CommonCode/Portable/Cameras/CameraLookController.h"
#include "CommonCode/Portable/Cameras/CameraRotationShake.h"
#include "CommonCode/Portable/Cameras/CameraSphereController.h"
#include "CommonCode/Portable/Cameras/CameraTarget.h"
#include "CommonCode/Portable/Cameras/PositionShake.h"
#include "CommonCode/Portable/Cameras/RotationFrustrumClamper.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Testing::ExpectNear;
namespace Cams = Patterns::Portable::Cameras;

// At this step 60 frames make one second of game time, which the frame counts below rely on.
constexpr float kDt = 1.0f / 60.0f;

class CameraControllersTest : public Testing::EngineFixture {
protected:
    // The random script is static state, so values a test left unused would otherwise feed the
    // draws of the next test.
    ~CameraControllersTest() override { Engine::Random::ClearScript(); }
    // Creates an object with one component of type C. The position is set before the component is
    // added, so whatever the component reads when it is created already sees its final place.
    template <class C>
    C* On(const char* name, const Vector3& position = Vector3()) {
        auto* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<C>();
    }
};

TEST_F(CameraControllersTest, TheDefaultShakeRollsOnlyWithinFiveDegreesAndFades) {
    auto* shake = On<Cams::CameraRotationShake>("Camera");
    EXPECT_FALSE(shake->IsShaking());
    shake->Shake();
    float firstHalf = 0.0f, secondHalf = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Frame(kDt);
        const Quaternion q = shake->GetTransform().LocalRotation();
        // With pitch and yaw checked to be zero below, this total angle from identity is the roll,
        // in degrees and without a sign.
        const float angle = Quaternion::Angle(Quaternion::Identity(), q);
        ASSERT_LE(angle, 5.0f + 1e-3f);
        EXPECT_NEAR(q.x, 0.0f, 1e-6f) << "no pitch";
        EXPECT_NEAR(q.y, 0.0f, 1e-6f) << "no yaw";
        (frame < 30 ? firstHalf : secondHalf) = std::max(frame < 30 ? firstHalf : secondHalf, angle);
    }
    // A shake that never moved would pass both upper limits, so this checks that there was a roll
    // at all.
    EXPECT_GT(firstHalf, 0.0f);
    // The limit is 5 degrees at the start of the one-second shake. With half the time left it is 5
    // * 0.5 = 2.5, which bounds each frame from the 30th on.
    EXPECT_LT(secondHalf, 2.5f + 1e-3f) << "the limit falls with the time left";
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(CameraControllersTest, ASecondShakeRestartsTheFirst) {
    auto* shake = On<Cams::CameraRotationShake>("Camera");
    shake->Shake(1.0f, 0.3f);
    // Taken before the first frame, so the difference at the end covers both shakes.
    const double start = Engine::Time::GameTimeDouble();
    Frames(6, kDt);  // 0.1 s
    shake->Shake(1.0f, 0.3f);
    while (shake->IsShaking()) Frame(kDt);
    // The first shake runs 0.1 s, then the second runs its full 0.3 s, together 0.4. Had the
    // second been ignored the sum would be 0.3, and had the durations been added 0.6. The
    // tolerance is one frame, because the end is only noticed on a frame.
    EXPECT_NEAR(Engine::Time::GameTimeDouble() - start, 0.4, kDt + 1e-4);
    // Exact comparison: a finished shake holds the end values themselves, not the fraction reached
    // in its last frame.
    EXPECT_EQ(shake->InvertedProgress(), 0.0f);
    EXPECT_EQ(shake->Progress(), 1.0f);
}

TEST_F(CameraControllersTest, ThePositionShakeUsesStrengthOneAndRestoresItsRest) {
    auto* object = Engine::SceneObject::Create("Rig");
    auto* target = Engine::SceneObject::Create("Target");
    target->GetTransform().SetLocalPosition({1, 2, 3});
    auto* shake = object->AddComponent<Cams::PositionShake>();
    // Target() falls back to the component's own transform, so it can be dereferenced before
    // SetTarget was called.
    EXPECT_EQ(&shake->Target(), &object->GetTransform()) << "its own object without a target";
    shake->SetTarget(&target->GetTransform());
    shake->Shake(4.0f, 1.0f);  // a first shake at game time 0 counts as one that ran
    Frame(kDt);
    shake->Shake();
    EXPECT_EQ(shake->Modifier(), 1.0f);
    // Shake puts the target back at once, before another frame runs. If the displaced position
    // were taken as the new rest, repeated shakes would make the target drift.
    ExpectNear(target->GetTransform().LocalPosition(), Vector3(1, 2, 3), "the rest position first");
    // Fixes the next random draws, so the offset checked below does not depend on chance.
    Engine::Random::Script({1.0f, 1.0f, 1.0f});
    Frame(kDt);
    const Vector3 offset = target->GetTransform().LocalPosition() - Vector3(1, 2, 3);
    // Each axis is bounded on its own, so the whole offset may be longer than 0.2.
    EXPECT_LE(std::fabs(offset.x), 0.2f + 1e-5f);
    EXPECT_LE(std::fabs(offset.y), 0.2f + 1e-5f);
    EXPECT_LE(std::fabs(offset.z), 0.2f + 1e-5f);
    // Clear acts immediately and in the middle of a shake; no frame is needed for the target to be
    // back.
    shake->Clear();
    ExpectNear(target->GetTransform().LocalPosition(), Vector3(1, 2, 3), "cleared");
}

TEST_F(CameraControllersTest, TheCameraTargetKeepsTheFollowedPointInItsBox) {
    auto* camera = On<Cams::CameraTarget>("Camera", Vector3(0, 0, 0));
    auto* target = Engine::SceneObject::Create("Player");
    target->GetTransform().SetPosition({5000, 50, 500});
    camera->_target = &target->GetTransform();
    camera->Offset = {10, 20, 30};
    Frame(kDt);
    // The followed point is target plus Offset: 5000 + 10 = 5010.
    EXPECT_FLOAT_EQ(camera->NeedPosition.x, 5010.0f) << "no box unless Clamp";
    camera->Clamp = true;
    Frame(kDt);
    // Only the axis outside the box changes: x drops from 5010 to 2810, while y = 50 + 20 and z =
    // 500 + 30 pass through.
    ExpectNear(camera->NeedPosition, Vector3(2810, 70, 530), "x held to the upper corner");
    // The step is LerpSpeed times the frame time, 60 * 1/60 = 1, so the camera arrives in a single
    // frame.
    camera->LerpSpeed = 60.0f;  // one frame covers the way
    Frame(kDt);
    ExpectNear(camera->GetTransform().Position(), Vector3(2810, 70, 529), "behind the point by Hieght");

    // The target has to go first, since with one set the next frame would compute NeedPosition
    // from it again.
    camera->_target = nullptr;
    camera->SetFocus({7, 8, 9});
    Frame(kDt);
    // SetFocus takes over x and z without adding Offset, and y keeps the 70 from before instead of
    // the 8 passed in.
    ExpectNear(camera->NeedPosition, Vector3(7, 70, 9), "without a target SetFocus stays");
}

TEST_F(CameraControllersTest, TheLookControllerTurnsByTheRegistrysAxes) {
    auto* look = On<Cams::CameraLookController>("Camera");
    Frames(3, kDt);
    ExpectNear(look->GetTransform().EulerAngles(), Vector3(), "axes at 0 leave it");
    // The test keeps its own pointer to the axis, so it can change the value after registering it.
    auto vertical = std::make_shared<Engine::VirtualAxis>("Vertical");
    Engine::VirtualInput::RegisterVirtualAxis(vertical);
    vertical->SetValue(1.0f);
    Frames(60, kDt);
    const Vector3 euler = look->GetTransform().EulerAngles();
    // A full axis held for one second turns by 3 degrees upward. Euler angles read back in 0 to
    // 360, so -3 appears as 357.
    EXPECT_NEAR(euler.x, 357.0f, 1e-2f) << "-3 degrees about x";
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
}

TEST_F(CameraControllersTest, TheSphereIsCentredOnItsTarget) {
    // Neither camera nor target is at x = 0, so a sphere centred on the world origin would give a
    // different result.
    auto* sphere = On<Cams::CameraSphereController>("Camera", Vector3(10, 0, 8));
    auto* target = Engine::SceneObject::Create("Pivot");
    target->GetTransform().SetPosition({10, 0, 0});
    sphere->_target = &target->GetTransform();
    Frame(kDt);
    // The camera starts 8 along +z from the target and is brought in to 3 on the same line.
    ExpectNear(sphere->GetTransform().Position(), Vector3(10, 0, 3), "Radius 3 from the target, same direction");
    target->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    Frame(kDt);
    // The direction is taken anew from where the camera stands. A direction remembered from the
    // frame before would turn with the target and put the camera at (13, 0, 0).
    ExpectNear(sphere->GetTransform().Position(), Vector3(10, 0, 3), "the direction is kept in the target's axes");
}

TEST_F(CameraControllersTest, TheClampersTuningRoutines) {
    const Quaternion turn = Quaternion::Euler(0, 0, 60);
    const Vector3 up = Vector3::Up();
    // Without an axis there is no swing to measure, so the rotation comes back unchanged although
    // 60 degrees exceeds the limit of 10.
    EXPECT_EQ(RotationFrustrumClamper::LimitSwing(turn, Vector3(), 10.0f), turn) << "a zero axis";
    EXPECT_EQ(RotationFrustrumClamper::LimitSwing(turn, up, 180.0f), turn) << "a limit of 180";
    const Quaternion swung = RotationFrustrumClamper::LimitSwing(turn, up, 20.0f);
    // The turn tilts up by 60 degrees, and the result tilts it by exactly the limit, not by less.
    EXPECT_NEAR(Vector3::Angle(up, swung * up), 20.0f, 1e-2f);

    const Quaternion twist = Quaternion::Euler(0, 50, 0);
    // The 50 degrees are purely about the given axis, so what remains is the limit itself, 30.
    const Quaternion limited = RotationFrustrumClamper::LimitTwist(twist, up, Vector3::Forward(), 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), limited), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(),
                                  RotationFrustrumClamper::LimitTwist(twist, up, Vector3::Forward(), -5.0f)),
                0.0f, 1e-2f)
        << "a negative limit counts as 0";

    auto* root = Engine::SceneObject::Create("Root");
    auto* clamper = Engine::SceneObject::Create("Look")->AddComponent<RotationFrustrumClamper>();
    clamper->Root = &root->GetTransform();
    clamper->min = {0, -10, 0};
    clamper->max = {0, 25, 0};
    clamper->GetTransform().SetRotation(Quaternion::Euler(0, 40, 0));
    // Unlike the two static routines above, which return a rotation, Clamp1 writes the result to
    // the component's own transform. Root is unrotated, so 40 is cut to the maximum of 25.
    clamper->Clamp1(up);
    EXPECT_NEAR(clamper->GetTransform().EulerAngles().y, 25.0f, 1e-2f);
    // The logged limits are the y parts of min and max, matching the up axis passed to Clamp1.
    EXPECT_TRUE(log.Has("angleMin : -10"));
    EXPECT_TRUE(log.Has("angleMax : 25"));
    EXPECT_TRUE(log.Has("axisRotation : "));
}

}  // namespace

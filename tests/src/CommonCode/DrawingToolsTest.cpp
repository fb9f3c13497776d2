// Circle points, the exponential spiral and the trajectory line.
#include <gtest/gtest.h>

#include <cmath>

#include "CommonCode/Portable/Extensions/RigidbodyExtensions.h"
#include "CommonCode/Tools/Drawing/Circle.h"
#include "CommonCode/Tools/Drawing/SpiralDrawer.h"
#include "CommonCode/Tools/Drawing/TrajectoryDrawer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Invariant.h"
#include "support/EngineFixture.h"

using namespace Tools::Drawing;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Checks the points behind three drawing helpers: circles, an exponential spiral and a predicted
// trajectory. The formulas are tested first against known angles and against their own inverses,
// and then the line renderers are read to see which points were really drawn. The spiral redraws
// on Generate, on validation or in a frame after it is marked as changed. The trajectory drawer
// follows its rigidbody each frame unless it is hidden. Floating-point results are compared with a
// small tolerance.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class DrawingToolsTest : public Testing::EngineFixture {
protected:
    SpiralDrawer* Spiral() {
        SceneObject* object = SceneObject::Create("Spiral");
        // The renderer goes on before the spiral because the tests never assign it; the drawer
        // takes it from its own object.
        object->AddComponent<Engine::LineRenderer>();
        auto* spiral = object->AddComponent<SpiralDrawer>();
        spiral->Reset();
        return spiral;
    }
};

TEST_F(DrawingToolsTest, CirclePointsSitAtTheHeightForEveryRadius) {
    // The arguments are degrees, radius and height. The angle starts on x and turns towards z, and
    // the height goes straight into y.
    ExpectNear(Circle::CalculatePossition(0, 2, 5), {2, 5, 0}, "0 degrees");
    ExpectNear(Circle::CalculatePossition(90, 2, 5), {0, 5, 2}, "90 degrees");
    ExpectNear(Circle::CalculatePossitionXZ(180, 3, -1), {-3, -1, 0}, "180 degrees");
    // A zero radius keeps the height (the tip of a cone of no width), never a NaN.
    ExpectNear(Circle::CalculatePossition(45, 0, 7), {0, 7, 0}, "zero radius");
}

TEST_F(DrawingToolsTest, SpiralRadiusAndItsInverse) {
    SpiralDrawer* spiral = Spiral();
    EXPECT_FLOAT_EQ(spiral->CalculateExpRadius(0), 0.0f);
    EXPECT_FLOAT_EQ(spiral->CalculateDegrees(0), 0.0f);
    // Angles of 360 and 720 show that the inverse does not wrap: the radius keeps growing from
    // turn to turn.
    for (float angle : {0.0f, 45.0f, 360.0f, 720.0f}) {
        // The allowed error grows with the angle, from 0.001 degrees at 0 to about 0.72 at 720.
        EXPECT_NEAR(spiral->CalculateDegrees(spiral->CalculateExpRadius(angle)), angle, 1e-3f * (1 + angle)) << angle;
        EXPECT_NEAR(
            SpiralDrawer::CalculateLogAngleByRadius(SpiralDrawer::CalculateExpRadiusByAngle(angle, 2, 0.5f), 2, 0.5f),
            angle, 1e-3f * (1 + angle))
            << angle;
    }
    // The default spiral turns one full turn: radius e^(2 pi / 360) - 1.
    EXPECT_NEAR(spiral->MaxDistance(), std::exp(2.0f * 3.14159265f / 360.0f) - 1.0f, 1e-6f);
    // Rotated plane: Space (0, 0, 90) turns x into y.
    spiral->Space = Vector3(0, 0, 90);
    // A full turn ends back on the x direction, so the unrotated point would be (r, 0, 0) and the
    // rotation moves all of r into y.
    const float r = spiral->CalculateExpRadius(360);
    ExpectNear(spiral->CalculateExpPositionByAngle(360), {0, r, 0}, "rotated");
    ExpectNear(SpiralDrawer::CalculateExpPositionByAngle(0, 1, 1), {0, 0, 0}, "static form at 0");
}

TEST_F(DrawingToolsTest, GenerateDrawsOnePointPerStep) {
    SpiralDrawer* spiral = Spiral();
    auto* line = spiral->_lineRenderer.Get();
    spiral->Generate();
    // One full turn in steps of one degree gives the angles 0 to 359; the end angle itself gets no
    // point.
    ASSERT_EQ(line->PositionCount(), 360);
    ExpectNear(line->GetPosition(0), spiral->CalculateExpPositionByAngle(0), "first at 0");
    ExpectNear(line->GetPosition(359), spiral->CalculateExpPositionByAngle(359), "last at 359");

    spiral->AngleStep = 0.0f;  // raised to 0.01 by an editor change
    spiral->Angle = 1.0f;
    spiral->OnValidate();
    EXPECT_FLOAT_EQ(spiral->AngleStep, 0.01f);
    // An angle of 1 in steps of 0.01 gives 100 points. A step left at zero would never reach the
    // end.
    EXPECT_EQ(line->PositionCount(), 100);

    spiral->Angle = 10.0f;
    spiral->AngleStep = 1.0f;
    // Writing the fields directly does not mark the spiral as changed, so this frame keeps the old
    // line.
    Frame();
    EXPECT_EQ(line->PositionCount(), 100);  // not changed: not redrawn
    spiral->IsChanged = true;
    Frame();
    // Now the new values count: 10 degrees in steps of 1 give 10 points.
    EXPECT_EQ(line->PositionCount(), 10);
}

TEST_F(DrawingToolsTest, SpiralDebugReport) {
    SpiralDrawer* spiral = Spiral();
    spiral->Debug_CalculateAngle();
    // The report works with a distance of 10, so the expected texts are computed from the same
    // distance.
    const float angle = spiral->CalculateDegrees(10);
    EXPECT_TRUE(log.Has("Angle : " + Engine::Invariant::FormatFloat(angle)));
    EXPECT_TRUE(log.Has("Radius : "));
    EXPECT_TRUE(log.Has("Drawed Radius : "));
    EXPECT_TRUE(log.Has("Drawed Radius By Distance : " +
                        Engine::Invariant::FormatFloat(spiral->CalculateExpPositionByDistance(10).Magnitude())));
}

class TrajectoryTest : public Testing::EngineFixture {
protected:
    TrajectoryTest() {
        SceneObject* shell = SceneObject::Create("Shell");
        // A start away from the origin makes the two drawing spaces differ, by exactly this
        // height.
        shell->GetTransform().SetPosition({0, 10, 0});
        body = shell->AddComponent<Engine::Rigidbody>();
        // Kinematic, so the body stays at its start while Predict is checked.
        body->SetIsKinematic(true);
        drawer = shell->AddComponent<TrajectoryDrawer>();
        drawer->_lineRenderer = shell->AddComponent<Engine::LineRenderer>();
        drawer->_rigidbody = body;
    }
    Engine::Rigidbody* body;
    TrajectoryDrawer* drawer;
};

TEST_F(TrajectoryTest, PredictDrawsThreeSecondsInTenthsInTheDrawersSpace) {
    const Vector3 velocity{4, 2, 0};
    // The expected points come from the same prediction the drawer should use: 3 seconds in steps
    // of 0.1 give 30.
    const auto world = Extensions::RigidbodyExtensions::TrajectoryTime(*body, velocity, 3.0f, 0.1f);
    ASSERT_EQ(world.size(), 30u);

    drawer->_space = OffsetType::Local;
    drawer->Predict(velocity);
    auto* line = drawer->_lineRenderer.Get();
    ASSERT_EQ(line->PositionCount(), 30);
    ExpectNear(line->GetPosition(29), world[29], "local: as they are");

    // In this mode the drawer's position is taken off each point, so the first one, at (0, 10, 0),
    // becomes the origin.
    drawer->_space = OffsetType::Global;
    drawer->Predict(velocity);
    ExpectNear(line->GetPosition(0), {0, 0, 0}, "global: the drawer's own coordinates");
    ExpectNear(line->GetPosition(29), world[29] - Vector3(0, 10, 0), "global: last");
}

TEST_F(TrajectoryTest, AHiddenLineGetsNoPointsEvenWhileTheBodyMoves) {
    body->SetIsKinematic(false);
    body->SetVelocity({3, 3, 0});
    drawer->SetActive(false);
    // The moving body would feed new points in each frame if hiding did not stop it.
    Frames(3);
    EXPECT_EQ(drawer->_lineRenderer->PositionCount(), 0);
    // A direct call must respect the hidden state too, not just the update per frame.
    drawer->Predict({1, 0, 0});
    EXPECT_EQ(drawer->_lineRenderer->PositionCount(), 0);

    drawer->SetActive(true);
    // No call to Predict is needed once the line is shown again.
    Frame();  // follows the body's own velocity
    EXPECT_GT(drawer->_lineRenderer->PositionCount(), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
using TransformTest = Testing::EngineFixture;
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(TransformTest, WorldAndLocalPlacementThroughParents) {
    auto& p = SceneObject::Create("p")->GetTransform();
    auto& c = SceneObject::Create("c")->GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetParent(&p, false);
    c.SetLocalPosition({0, 0, 1});
    // local +z of a parent turned 90 degrees about y points along world +x, scaled by 2
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
    c.SetPosition({10, 4, 0});
    ExpectNear(c.LocalPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto& p = SceneObject::Create("p")->GetTransform();
    p.SetPosition({5, 0, 0});
    auto& a = SceneObject::Create("a")->GetTransform();
    a.SetPosition({1, 1, 1});
    a.SetParent(&p, true);
    ExpectNear(a.Position(), {1, 1, 1});
    ExpectNear(a.LocalPosition(), {-4, 1, 1});
    auto& b = SceneObject::Create("b")->GetTransform();
    b.SetPosition({1, 1, 1});
    b.SetParent(&p, false);
    ExpectNear(b.LocalPosition(), {1, 1, 1});
    ExpectNear(b.Position(), {6, 1, 1});
}

TEST_F(TransformTest, SiblingOrder) {
    auto& p = SceneObject::Create("p")->GetTransform();
    auto& a = SceneObject::Create("a")->GetTransform();
    auto& b = SceneObject::Create("b")->GetTransform();
    auto& c = SceneObject::Create("c")->GetTransform();
    for (auto* t : {&a, &b, &c}) t->SetParent(&p);
    c.SetAsFirstSibling();
    EXPECT_EQ(p.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(2), &a);
    b.SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0), &b);
    EXPECT_EQ(p.GetChild(5), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "out of bounds"));
}

TEST_F(TransformTest, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 0, 370}, {0, 0, 10}},
    };
    for (auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        ExpectNear(e, c.out, 1e-2f);
        // round trip through the rotation itself
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.in)), 1e-2f);
    }
}

TEST_F(TransformTest, EulerOrderIsZThenXThenY) {
    // z first, then x, then y: rotating +x by (90, 90, 90)
    Vector3 v = Quaternion::Euler(90, 90, 90) * Vector3::Right();
    Vector3 expected =
        Quaternion::Euler(0, 90, 0) * (Quaternion::Euler(90, 0, 0) * (Quaternion::Euler(0, 0, 90) * Vector3::Right()));
    ExpectNear(v, expected);
}

TEST_F(TransformTest, RectSizeFollowsAnchors) {
    auto& p = SceneObject::Create("p")->GetTransform();
    p.SetSizeDelta({800, 600});
    auto& c = SceneObject::Create("c")->GetTransform();
    c.SetParent(&p, false);
    c.SetAnchorMin({0, 0});
    c.SetAnchorMax({1, 0.5f});
    c.SetSizeDelta({-20, 10});
    EXPECT_FLOAT_EQ(c.RectWidth(), 780);
    EXPECT_FLOAT_EQ(c.RectHeight(), 310);
}

TEST_F(TransformTest, RefusesCycles) {
    auto& a = SceneObject::Create("a")->GetTransform();
    auto& b = SceneObject::Create("b")->GetTransform();
    b.SetParent(&a);
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "descendant"));
}

/*
 * Checks where transforms end up in a chain of parents: world against local values, re-parenting,
 * sibling order, angles, anchored sizes and refused cycles. Local values are the source and world
 * values are derived from them through the parents, so a change to a parent has to reach
 * everything below it by the next read. Worked cases compare within a tolerance through
 * ExpectNear. The cache test instead compares exactly with Walk, which recomputes world values
 * from the local ones after every step.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
using TransformTest = Testing::EngineFixture;
// Compares each component by absolute difference. The default suits values of ordinary size;
// angles in degrees are compared with a wider one.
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
    // The way back undoes the placement in reverse: (12, 0, 0) less the parent's position is (2,
    // 0, 0), turned back it is (0, 0, 2), and divided by the scale (0, 0, 1).
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
    c.SetPosition({10, 4, 0});
    // The point lies 4 above the parent. A turn about y leaves that height alone and the scale of
    // 2 halves it, so the local y is 2.
    ExpectNear(c.LocalPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto& p = SceneObject::Create("p")->GetTransform();
    p.SetPosition({5, 0, 0});
    auto& a = SceneObject::Create("a")->GetTransform();
    a.SetPosition({1, 1, 1});
    a.SetParent(&p, true);
    ExpectNear(a.Position(), {1, 1, 1});
    // The world position stays and the local one gives way: 1 - 5 = -4 on x.
    ExpectNear(a.LocalPosition(), {-4, 1, 1});
    auto& b = SceneObject::Create("b")->GetTransform();
    b.SetPosition({1, 1, 1});
    b.SetParent(&p, false);
    ExpectNear(b.LocalPosition(), {1, 1, 1});
    // Here the local values stay and the world position shifts by the parent's: 5 + 1 = 6 on x.
    ExpectNear(b.Position(), {6, 1, 1});
}

TEST_F(TransformTest, SiblingOrder) {
    auto& p = SceneObject::Create("p")->GetTransform();
    auto& a = SceneObject::Create("a")->GetTransform();
    auto& b = SceneObject::Create("b")->GetTransform();
    auto& c = SceneObject::Create("c")->GetTransform();
    // Children are appended in the order they are attached, so the test starts from a, b, c.
    for (auto* t : {&a, &b, &c}) t->SetParent(&p);
    // The others close up around a moved child: c, a, b here, then c, b, a, and at last b, c, a.
    c.SetAsFirstSibling();
    EXPECT_EQ(p.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(2), &a);
    b.SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0), &b);
    // There are three children, so index 5 is past the end. The call answers with a null pointer
    // and an error in the log.
    EXPECT_EQ(p.GetChild(5), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "out of bounds"));
}

TEST_F(TransformTest, EulerAnglesReadBackInRange) {
    // Angles read back from 0 up to 360, so -90 returns as 270, -10 as 350 and 370 as 10.
    struct Case {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 0, 370}, {0, 0, 10}},
    };
    // Angles alone could match by form only, so the loop also compares the rotations that the
    // given and the returned angles stand for.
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
    // A product applies its rightmost factor first, so the z turn is innermost. Traced through, +x
    // goes to +y by z, to +z by x, and back to +x by y.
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
    // The size is the share of the parent between the anchors plus the size delta: 1 x 800 - 20 =
    // 780 wide and 0.5 x 600 + 10 = 310 high.
    EXPECT_FLOAT_EQ(c.RectWidth(), 780);
    EXPECT_FLOAT_EQ(c.RectHeight(), 310);
}

TEST_F(TransformTest, RefusesCycles) {
    auto& a = SceneObject::Create("a")->GetTransform();
    auto& b = SceneObject::Create("b")->GetTransform();
    b.SetParent(&a);
    // b is already below a, so this would close a loop, and any walk up the parents would never
    // end. The call is refused and a stays a root.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "descendant"));
}

namespace {
// World values by walking the parents from the local values, as an uncached transform computes them.
struct Walked {
    Vector3 position, scale;
    Quaternion rotation;
};
// Reads only local values and parent links, never a cached world value, so a stale cache cannot
// slip into the expected side as well.
Walked Walk(const Transform& t) {
    Walked w{t.LocalPosition(), t.LocalScale(), t.LocalRotation()};
    for (const Transform* p = t.Parent(); p; p = p->Parent()) {
        // Scale, then rotation, then translation, one parent at a time from the bottom up. The
        // comparison is exact, and floating-point results depend on grouping, so reordering these
        // operations could make the test fail in the last bits.
        w.position = p->LocalRotation() * Vector3::Scale(p->LocalScale(), w.position) + p->LocalPosition();
        // The parent's rotation goes on the left, since it is applied after the child's own.
        w.rotation = p->LocalRotation() * w.rotation;
        // Scales multiply component by component and ignore rotation, which is how LossyScale is
        // expected to behave.
        w.scale = Vector3::Scale(p->LocalScale(), w.scale);
    }
    return w;
}
// Plain equality without tolerance, so a small drift in a cached value fails too. NaN never equals
// itself and would fail as well.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

// Each step changes the hierarchy g > p > c (and a spare root r) one way; afterwards every transform's
// cached world values equal, bit for bit, a fresh walk up its parents. A step is run once with the
// values read before it (caches warm) and once without (the subtree is still stale from the last step).
TEST_F(TransformTest, CachedWorldValuesStayExact) {
    // The steps share the same four transforms and run in table order, each starting from what the
    // one before left behind. For instance, the parent has to return from the spare root to the
    // grandparent before the spare root can go under the child; otherwise that move would form a
    // cycle.
    struct Step {
        const char* what;
        void (*run)(Transform& g, Transform& p, Transform& c, Transform& r);
    } steps[] = {
        {"grandparent moves",
         [](Transform& g, Transform&, Transform&, Transform&) {
             g.SetPosition({1, 2, 3});
         }},
        {"grandparent turns",
         [](Transform& g, Transform&, Transform&, Transform&) { g.SetRotation(Quaternion::Euler(10, 70, 5)); }},
        {"grandparent scales unevenly",
         [](Transform& g, Transform&, Transform&, Transform&) {
             g.SetLocalScale({2, 0.5f, 3});
         }},
        {"parent moves locally",
         [](Transform&, Transform& p, Transform&, Transform&) {
             p.SetLocalPosition({0, 1, 4});
         }},
        {"parent rotates in place",
         [](Transform&, Transform& p, Transform&, Transform&) {
             p.Rotate({0, 30, 0});
         }},
        {"parent translates",
         [](Transform&, Transform& p, Transform&, Transform&) {
             p.Translate({1, 0, 0});
         }},
        {"child moves in world space",
         [](Transform&, Transform&, Transform& c, Transform&) {
             // The world point is converted to a local one through the parents, so reading it back
             // may differ from the input in the last bits. The check therefore compares with the
             // walk, not with (5, 5, 5).
             c.SetPosition({5, 5, 5});
         }},
        {"child looks at a point",
         [](Transform&, Transform&, Transform& c, Transform&) {
             c.LookAt({0, 0, 10});
         }},
        {"parent re-parented keeping its world placement",
         [](Transform&, Transform& p, Transform&, Transform& r) { p.SetParent(&r, true); }},
        {"parent re-parented keeping its local values",
         [](Transform& g, Transform& p, Transform&, Transform&) { p.SetParent(&g, false); }},
        {"spare root moved under the child",
         [](Transform&, Transform&, Transform& c, Transform& r) { r.SetParent(&c); }},
        {"child made a root", [](Transform&, Transform&, Transform& c, Transform&) { c.SetParent(nullptr); }},
        {"child back under the spare root",
         [](Transform&, Transform&, Transform& c, Transform& r) {
             c.SetParent(&r, false);
             r.SetLocalEulerAngles({0, 0, 45});
         }},
    };
    // Each round builds new transforms, so the second does not start from the placements of the
    // first.
    for (bool warm : {true, false}) {
        auto& g = SceneObject::Create("g")->GetTransform();
        auto& p = SceneObject::Create("p")->GetTransform();
        auto& c = SceneObject::Create("c")->GetTransform();
        auto& r = SceneObject::Create("r")->GetTransform();
        r.SetPosition({-3, 0, 2});
        // An uneven scale and an offset make the spare root change whatever is moved below it.
        r.SetLocalScale({1, 2, 1});
        p.SetParent(&g, false);
        c.SetParent(&p, false);
        // A nonzero offset is needed, because a child at its parent's origin would not move when
        // the parent turns or scales.
        c.SetLocalPosition({0.5f, 0, 1});
        for (const Step& step : steps) {
            if (warm)
                for (Transform* t : {&g, &p, &c, &r}) (void)t->Position(), (void)t->Rotation(), (void)t->LossyScale();
            step.run(g, p, c, r);
            // All four are checked after every step, including those that the step should leave
            // alone.
            for (Transform* t : {&g, &p, &c, &r}) {
                Walked w = Walk(*t);
                // The same assertions run for every step, mode and transform, so the trace tells
                // which combination failed.
                SCOPED_TRACE(std::string(step.what) + (warm ? ", read before" : ", unread") + ": " +
                             t->Owner()->Name());
                EXPECT_TRUE(Same(t->Position(), w.position))
                    << t->Position().ToString() << " != " << w.position.ToString();
                EXPECT_TRUE(Same(t->Rotation(), w.rotation));
                EXPECT_TRUE(Same(t->LossyScale(), w.scale));
            }
        }
        runtime->DestroyImmediate(g.Owner());
        runtime->DestroyImmediate(r.Owner());
    }
}

// A child read after its parent moved twice, with only the parent read in between, and a copy made
// under a moved parent: the early stop of the invalidation never leaves a stale value behind.
TEST_F(TransformTest, CachedWorldValuesFollowRepeatedMovesAndCopies) {
    auto& p = SceneObject::Create("p")->GetTransform();
    auto& c = SceneObject::Create("c")->GetTransform();
    c.SetParent(&p, false);
    c.SetLocalPosition({0, 0, 1});
    ExpectNear(c.Position(), {0, 0, 1});
    p.SetPosition({10, 0, 0});
    // Reading only the parent refreshes it while the child below is still stale. If the next move
    // took the fresh parent to mean a fresh subtree, or stopped without the child being marked,
    // the child would keep an old position.
    ExpectNear(p.Position(), {10, 0, 0});
    p.SetPosition({20, 0, 0});
    ExpectNear(c.Position(), {20, 0, 1});
    p.SetPosition({30, 0, 0});
    ExpectNear(c.Position(), {30, 0, 1});

    auto* copy = runtime->Instantiate(*c.Owner(), &p, false);
    // The copy keeps the local (0, 0, 1) under the parent at x = 30, with no stale world value
    // brought along.
    ExpectNear(copy->GetTransform().Position(), {30, 0, 1});
    p.SetRotation(Quaternion::Euler(0, 90, 0));
    // The quarter turn about y points local +z along world +x, so the offset moves from z to x: 30
    // + 1 = 31.
    ExpectNear(copy->GetTransform().Position(), {31, 0, 0});
    // With true the copy takes the source's world placement, (31, 0, 0) at this point. It is still
    // a child, so moving the parent from 30 to 0 takes it to x = 1.
    auto* kept = runtime->Instantiate(*c.Owner(), &p, true);
    ExpectNear(kept->GetTransform().Position(), c.Position());
    p.SetPosition({0, 0, 0});
    ExpectNear(kept->GetTransform().Position(), {1, 0, 0});
    auto* loose = runtime->Instantiate(*c.Owner());
    // Without a parent the copy takes the source's world position (1, 0, 0), not its local (0, 0,
    // 1).
    ExpectNear(loose->GetTransform().Position(), {1, 0, 0});
}

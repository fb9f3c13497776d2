// Extensions: hierarchy lookups and layers, nearest searches, jagged-array bounds, collection tests,
// the axis clamp of a rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommonCode/Portable/Extensions/ArrayTriExtension.h"
#include "CommonCode/Portable/Extensions/ArraysExtensions.h"
#include "CommonCode/Portable/Extensions/Pair.h"
#include "CommonCode/Portable/Extensions/QuaternionExtensions.h"
#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "CommonCode/Portable/Extensions/Vector3Extensions.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Extensions;

namespace {
// Tests tell instances apart by address alone; tag stays 0 and is not read.
struct Marker : Component {
    int tag = 0;
};
// The fixture never adds this type, so the first FindOrCreateComponent<Other> call has to create
// one.
struct Other : Component {};

// Attaches the new object after whatever children the parent already has. The order of calls
// therefore fixes the sibling order that the depth-first searches and GetAllChildren are checked
// against: Alpha before Beta.
SceneObject* Child(SceneObject* parent, const std::string& name) {
    auto* o = SceneObject::Create(name);
    o->GetTransform().SetParent(&parent->GetTransform());
    return o;
}

// Fields initialise in declaration order, after the EngineFixture base. Each Child call therefore
// gets a parent that already exists; moving a field above its parent would pass an uninitialised
// pointer.
class ExtensionsScene : public Testing::EngineFixture {
protected:
    // root
    //   Alpha
    //     deep_TARGET_leaf
    //   Beta (inactive)
    //     Gamma
    SceneObject* root = SceneObject::Create("root");
    SceneObject* alpha = Child(root, "Alpha");
    SceneObject* leaf = Child(alpha, "deep_TARGET_leaf");
    SceneObject* beta = Child(root, "Beta");
    SceneObject* gamma = Child(beta, "Gamma");
    // Only Beta is switched off. Gamma keeps its own flag but counts as inactive through its
    // parent, which is what separates the active-only lookups from the full ones.
    ExtensionsScene() { beta->SetActive(false); }
};
}  // namespace

TEST_F(ExtensionsScene, FindChildContainsNameTestsTargetFirstThenDepthFirst) {
    // The search term is lower case while the name holds TARGET, so this hit depends on the
    // comparison argument. The next check leaves it out, and the default, being case-sensitive,
    // finds nothing.
    EXPECT_EQ(TransformExtensions::FindChildContainsName(&root->GetTransform(), "target",
                                                         StringComparison::OrdinalIgnoreCase),
              &leaf->GetTransform());
    EXPECT_EQ(TransformExtensions::FindChildContainsName(&root->GetTransform(), "target"), nullptr);
    // "oo" occurs in "root" itself, so the starting transform is a candidate and is returned
    // before any child is visited.
    EXPECT_EQ(TransformExtensions::FindChildContainsName(&root->GetTransform(), "oo"), &root->GetTransform());
    // Gamma lies under the inactive Beta and is still found: the name search ignores the active
    // state.
    EXPECT_EQ(TransformExtensions::FindChildContainsName(&root->GetTransform(), "amm"), &gamma->GetTransform());
    // Only direct children are returned, in sibling order and with the inactive one included; leaf
    // and gamma are absent.
    EXPECT_EQ(TransformExtensions::GetAllChildren(&root->GetTransform()),
              (std::vector<Transform*>{&alpha->GetTransform(), &beta->GetTransform()}));
}

TEST_F(ExtensionsScene, ComponentLookupsAndCreation) {
    // One Marker goes in the active branch and one in the inactive branch, so each lookup shows by
    // its result which branches it visits.
    auto* inLeaf = leaf->AddComponent<Marker>();
    auto* inGamma = gamma->AddComponent<Marker>();
    const Component* r = &root->GetTransform();
    EXPECT_EQ(TransformExtensions::FindChildComponent<Marker>(r), inLeaf);
    // With false, Gamma's Marker is dropped because its parent is inactive; with true, both come
    // back in depth-first order.
    EXPECT_EQ(TransformExtensions::FindChildComponents<Marker>(r, false), (std::vector<Marker*>{inLeaf}));
    EXPECT_EQ(TransformExtensions::FindChildComponents<Marker>(r, true), (std::vector<Marker*>{inLeaf, inGamma}));
    // The upward search starts at the given object, so leaf's own Marker is the answer. From root,
    // which has none and no parent, it ends in nullptr.
    EXPECT_EQ(TransformExtensions::FindParentComponent<Marker>(&leaf->GetTransform()), inLeaf);
    EXPECT_EQ(TransformExtensions::FindParentComponent<Marker>(&root->GetTransform()), nullptr);

    // Only active descendants are searched before creating one on the root.
    auto* onBeta = TransformExtensions::FindChildOrCreateComponent<Marker>(&beta->GetTransform());
    // Gamma's Marker does lie below Beta, but it is inactive and so passed over; the call adds a
    // new one to Beta itself.
    ASSERT_NE(onBeta, nullptr);
    EXPECT_EQ(onBeta, beta->GetComponent<Marker>());
    EXPECT_NE(onBeta, inGamma);

    // r is a pointer to a const Component, and the new component still lands on the object that
    // owns it.
    auto* made = TransformExtensions::FindOrCreateComponent<Other>(r);
    EXPECT_EQ(made, root->GetComponent<Other>());
    // A second call returns the component made by the first instead of adding a duplicate.
    EXPECT_EQ(TransformExtensions::FindOrCreateComponent<Other>(r), made);
    // The form that takes a type object follows the same search. Beta carries a Marker by now as
    // well, but it is inactive, so leaf's is the one found.
    EXPECT_EQ(TransformExtensions::FindChildOrCreateComponent(r, ComponentType<Marker>()), inLeaf);

    EXPECT_EQ(TransformExtensions::FindChildOrCreateComponent<Marker>(nullptr), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildOrCreateComponent(nullptr, ComponentType<Marker>()), nullptr);
    // Each of the two null calls logs one error and returns nullptr, which makes the exact count
    // 2.
    EXPECT_EQ(log.Count(LogLevel::Error, "FindChildOrCreateComponent root == null"), 2);
}

TEST_F(ExtensionsScene, SetLayerReachesChildrenOnlyAndRecursiveFormsEveryone) {
    // Root and its direct children take layer 3, inactive Beta included. The grandchildren leaf
    // and gamma keep 0.
    TransformExtensions::SetLayer(root, 3);
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(alpha->Layer(), 3);
    EXPECT_EQ(beta->Layer(), 3);
    EXPECT_EQ(leaf->Layer(), 0);
    EXPECT_EQ(gamma->Layer(), 0);
    TransformExtensions::SetLayerRecursive(root, 5);
    for (auto* o : {root, alpha, leaf, beta, gamma}) EXPECT_EQ(o->Layer(), 5) << o->Name();
    // A different number from the loop above, so that layers left over from SetLayerRecursive
    // cannot satisfy this check.
    TransformExtensions::SetLayerRecursively(root, 6);
    for (auto* o : {root, alpha, leaf, beta, gamma}) EXPECT_EQ(o->Layer(), 6) << o->Name();
}

TEST_F(ExtensionsScene, ClosestKeepsTheFirstOfEqualsAndSkipsMissingComponents) {
    // The first two points both lie at squared distance 1 and the third at 4. The tie goes to the
    // earlier entry, so x is 1 and not -1.
    std::vector<Vector3> dots{{1, 0, 0}, {-1, 0, 0}, {0, 2, 0}};
    const Vector3 c = Vector3Extensions::Closest(Vector3::Zero(), dots);
    EXPECT_EQ(c.x, 1);

    // An empty list has no nearest point: the result is the zero vector and one error is logged. A
    // caller cannot tell that result from a real point at the origin.
    const Vector3 none = Vector3Extensions::Closest(Vector3::Zero(), std::vector<Vector3>{});
    EXPECT_EQ(none.SqrMagnitude(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "num < 0 num < 0 num < 0"), 1);

    auto* a = alpha->AddComponent<Marker>();
    auto* b = leaf->AddComponent<Marker>();
    auto* g = gamma->AddComponent<Marker>();
    // alpha is placed before leaf because leaf is its child: moving the parent afterwards would
    // carry leaf away from (-3, 0, 0).
    alpha->GetTransform().SetPosition({3, 0, 0});
    leaf->GetTransform().SetPosition({-3, 0, 0});
    gamma->GetTransform().SetPosition({10, 0, 0});
    // A null entry comes first and must be skipped. From the origin the squared distances are 100
    // for g and 9 for both a and b, so a wins by standing earlier in the list.
    std::vector<Marker*> raw{nullptr, g, a, b};
    EXPECT_EQ(Vector3Extensions::Closest(raw, Vector3::Zero()), a);
    EXPECT_EQ(Vector3Extensions::Closest(Vector3::Zero(), raw), a);
    // From x = -2, b is 1 away and a is 5 away, so b wins although it is last.
    EXPECT_EQ(Vector3Extensions::Closest(Vector3{-2, 0, 0}, raw), b);
    EXPECT_EQ(Vector3Extensions::Closest(Vector3::Zero(), std::vector<Marker*>{}), nullptr);
    // The handles are taken while all three components are alive. After the destroy below, raw
    // holds dangling pointers and must not be searched again, whereas the handles to a and b count
    // as missing and leave g as the only candidate, far away as it is.
    std::vector<Ref<Marker>> handles{g, a, b};
    runtime->DestroyImmediate(alpha);  // a and b are gone with it
    EXPECT_EQ(Vector3Extensions::Closest(Vector3::Zero(), handles), g);

    std::vector<int> ids{5, -4, 4};
    std::function<Vector3(const int&)> at = [](const int& i) { return Vector3(float(i), 0, 0); };
    // The callback turns each id into a point. The ids -4 and 4 tie at squared distance 16 and 5
    // gives 25, so the earlier -4 is returned. With an empty list the result is a default int, 0.
    EXPECT_EQ(Vector3Extensions::Closest<int>(Vector3::Zero(), at, ids), -4);
    EXPECT_EQ(Vector3Extensions::Closest<int>(Vector3::Zero(), at, std::vector<int>{}), 0);
}

TEST(Vector3ExtensionsTest, ComponentWiseAndApproximateEquality) {
    // The negative input tells floor from truncation: -2.5 must become -3, where a cast to int
    // would give -2.
    const Vector3 v = Vector3Extensions::ComponentWise({1.5f, -2.5f, 3}, [](float f) { return std::floor(f); });
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, -3);
    EXPECT_EQ(v.z, 3);
    // Squared distance 0.25 against epsilon: below 0.3, not below 0.25.
    EXPECT_TRUE(Vector3Extensions::AproximatlyEqual({0, 0, 0}, {0.5f, 0, 0}, 0.3f));
    // The points are 0.5 apart, so comparing plain distance would already have refused 0.3 above.
    // Both 0.5 and 0.25 are exact in binary, so this checks a strict less-than with no rounding
    // involved.
    EXPECT_FALSE(Vector3Extensions::AproximatlyEqual({0, 0, 0}, {0.5f, 0, 0}, 0.25f));
}

TEST(ArrayTriExtensionTest, BoundsAndTruncation) {
    // 2 x (3 z) x (4 y), value = 100x + 10z + y
    Tri<int> m(2, std::vector<std::vector<int>>(3, std::vector<int>(4)));
    // The added 1 keeps every element nonzero, so a returned 0 can only be the default. For
    // example, m[1][2][3] = 100 + 20 + 3 + 1 = 124.
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 4; ++y) m[x][z][y] = 100 * x + 10 * z + y + 1;

    struct Case {
        int x, y, z;
        bool out;
    };
    // The two accepted cells are opposite corners. Each refused one breaks a single limit: x = 2,
    // y = 4, z = 3, or -1 on one axis.
    for (const Case& c : {Case{0, 0, 0, false}, Case{1, 3, 2, false}, Case{2, 0, 0, true}, Case{0, 4, 0, true},
                          Case{0, 0, 3, true}, Case{-1, 0, 0, true}, Case{0, -1, 0, true}, Case{0, 0, -1, true}}) {
        EXPECT_EQ(ArrayTriExtension::CheckOutOfRange(m, c.x, c.y, c.z), c.out) << c.x << "," << c.y << "," << c.z;
    }
    // Separate indices follow the storage order x, z, y, while the Vector3 form below takes x, y,
    // z. Its (1.9, 3.9, 2.2) truncates to x 1, y 3, z 2 and so reaches the same 124.
    EXPECT_EQ(ArrayTriExtension::GetElement(m, 1, 2, 3), 124);  // x, z, y
    EXPECT_EQ(ArrayTriExtension::GetElement(m, Vector3(1.9f, 3.9f, 2.2f)), 124);
    EXPECT_EQ(ArrayTriExtension::GetElement(m, Vector3(-0.5f, 0, 0)), 1);  // truncates to 0
    EXPECT_EQ(ArrayTriExtension::GetElement(m, Vector3(-1.2f, 0, 0)), 0);  // -1: default
    // Converting infinity or NaN to int is undefined in C++, so such coordinates have to be caught
    // before any cast; they give the default.
    EXPECT_EQ(ArrayTriExtension::GetElement(m, Vector3(INFINITY, 0, 0)), 0);
    EXPECT_EQ(ArrayTriExtension::GetElement(m, Vector3(NAN, 0, 0)), 0);

    // The value comes first, then x, z, y. A write outside the array changes nothing and reports
    // false, as the calls with z = 3 and y = 4 show.
    EXPECT_TRUE(ArrayTriExtension::SetElement(m, 7, 0, 1, 2));
    EXPECT_EQ(m[0][1][2], 7);
    EXPECT_FALSE(ArrayTriExtension::SetElement(m, 9, 0, 3, 0));
    EXPECT_FALSE(ArrayTriExtension::SetElement(m, 9, Vector3(0, 4, 0)));

    // The result is in x, y, z order, so m[1][2][3] is reported as (1, 3, 2).
    EXPECT_EQ(ArrayTriExtension::FindIndex(m, 124), Vector3Int(1, 3, 2));
    // A missing value yields (0, 0, 0), the same index as a hit in the first cell.
    EXPECT_EQ(ArrayTriExtension::FindIndex(m, -5), Vector3Int(0, 0, 0));
    // A second 7 joins the one stored at m[0][1][2]. The scan runs through x first, so (0, 2, 1)
    // precedes (1, 0, 0).
    m[1][0][0] = 7;
    EXPECT_EQ(ArrayTriExtension::FindIndexes(m, 7), (std::vector<Vector3Int>{{0, 2, 1}, {1, 0, 0}}));
    // The largest value at x = 0 is 24, so the first element above 120 in scan order is m[1][2][0]
    // = 121.
    EXPECT_EQ(ArrayTriExtension::FindOrDefault(m, [](int v) { return v > 120; }), 121);
    EXPECT_EQ(ArrayTriExtension::FindOrDefault(m, [](int v) { return v > 1000; }), 0);
}

TEST(ArrayTriExtensionTest, EmptyAndRaggedArraysAreNeverReadOutsideTheirRows) {
    Tri<int> empty;
    EXPECT_TRUE(ArrayTriExtension::CheckOutOfRange(empty, 0, 0, 0));
    // One x entry holding no rows: the row count must be checked before a row is indexed, or
    // m[0][0] would be read from an empty vector.
    Tri<int> emptyRow(1);
    EXPECT_TRUE(ArrayTriExtension::CheckOutOfRange(emptyRow, 0, 0, 0));
    EXPECT_EQ(ArrayTriExtension::GetElement(emptyRow, 0, 0, 0), 0);

    // Row [1][0] is shorter than row [0][0]: taken as rectangular it would be read past its end.
    Tri<int> ragged{{{1, 2, 3}}, {{4}}};
    EXPECT_EQ(ArrayTriExtension::GetElement(ragged, 1, 0, 0), 4);
    // This is the same cell as in the next check: here the arguments are x, y, z and there x, z,
    // y. Row [1][0] holds one element, so y = 2 is outside it although row [0][0] has three.
    EXPECT_TRUE(ArrayTriExtension::CheckOutOfRange(ragged, 1, 2, 0));
    EXPECT_EQ(ArrayTriExtension::GetElement(ragged, 1, 0, 2), 0);
    EXPECT_FALSE(ArrayTriExtension::SetElement(ragged, 5, 1, 0, 2));
}

TEST_F(ExtensionsScene, GetElementsTakesTheBoxOfExistingElements) {
    auto* a = alpha->AddComponent<Marker>();
    auto* b = leaf->AddComponent<Marker>();
    auto* g = gamma->AddComponent<Marker>();
    Tri<Ref<Marker>> m(3, std::vector<std::vector<Ref<Marker>>>(3, std::vector<Ref<Marker>>(3)));
    // The three components sit on the diagonal, where x, y and z are equal, so the box results do
    // not depend on the axis order.
    m[0][0][0] = a;
    m[1][1][1] = b;
    m[2][2][2] = g;
    // Box x,y,z in 0..1: a and b.
    auto inBox = ArrayTriExtension::GetElements(m, Vector3(0.5f, 0.5f, 0.5f), Vector3(0.5f, 0.5f, 0.5f));
    // The box covers eight cells, six of which hold empty handles; those are left out and not
    // returned as nulls.
    ASSERT_EQ(inBox.size(), 2u);
    EXPECT_EQ(inBox[0], a);
    EXPECT_EQ(inBox[1], b);
    // Far out of range on every side: only what lies inside the array.
    EXPECT_EQ(ArrayTriExtension::GetElements(m, Vector3(1, 1, 1), Vector3(1e9f, 1e9f, 1e9f)).size(), 3u);
    // This destroys b. Its handle stays in m[1][1][1] but no longer counts as an element, so the
    // box finds only a and g.
    runtime->DestroyImmediate(leaf);
    EXPECT_EQ(ArrayTriExtension::GetElements(m, Vector3(1, 1, 1), Vector3(5, 5, 5)).size(), 2u);
    // A destroyed element equals none, so FindIndex finds the first empty cell for nullptr.
    EXPECT_EQ(ArrayTriExtension::FindIndex(m, Ref<Marker>(g)), Vector3Int(2, 2, 2));
    // The scan changes y fastest: m[0][0][0] still holds a, so the first empty cell is m[0][0][1],
    // which reads as (0, 1, 0).
    EXPECT_EQ(ArrayTriExtension::FindIndex(m, Ref<Marker>()), Vector3Int(0, 1, 0));
}

TEST(ArraysExtensionsTest, IndexOfAndEmptyTests) {
    // Equal values at two addresses: a search by value would stop at index 0.
    int a = 1, b = 1;
    std::vector<int*> ptrs{&a, &b};
    EXPECT_EQ(ArraysExtensions::IndexOf(ptrs, &b), 1);  // same object, not equal value
    EXPECT_EQ(ArraysExtensions::IndexOf(ptrs, static_cast<int*>(nullptr)), -1);
    std::vector<int> values{4, 5, 6};
    EXPECT_EQ(ArraysExtensions::IndexOf(values, [](int v) { return v > 4; }), 1);
    EXPECT_EQ(ArraysExtensions::IndexOf(values, [](int v) { return v > 6; }), -1);

    EXPECT_TRUE(ArraysExtensions::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(ArraysExtensions::IsNullOrEmpty(std::string("x")));
    // A bare nullptr carries no element type, so the cast supplies one. A null container counts as
    // empty.
    EXPECT_TRUE(ArraysExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(ArraysExtensions::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(ArraysExtensions::IsNullOrEmpty(&values));

    Pair<std::string, int> p("cell", 3);
    EXPECT_EQ(p.Key(), "cell");
    EXPECT_EQ(p.Value(), 3);
}

TEST(QuaternionExtensionsTest, ClampAxisDividesByWAndClampsToHalfAngleTangents) {
    // Limits of 90 degrees give tan(45) = 1 on each axis.
    const Quaternion q = QuaternionExtensions::ClampAxis({0.5f, -3, 0.1f, 0.5f}, {90, 90, 90});
    // After division by w = 0.5 the axes are 1, -6 and 0.2. The first meets its limit exactly, the
    // second is cut to -1 and the third passes unchanged.
    EXPECT_FLOAT_EQ(q.x, 1);
    EXPECT_FLOAT_EQ(q.y, -1);
    EXPECT_FLOAT_EQ(q.z, 0.2f);
    // w is left at 1 and the result is not scaled to unit length.
    EXPECT_EQ(q.w, 1);
    // A limit of 0 gives tan(0) = 0, so each axis is pinned to 0 whatever it held: 0.3 / 0.9 is
    // about 0.33 and still becomes 0.
    const Quaternion none = QuaternionExtensions::ClampAxis({0.3f, 0.3f, 0.3f, 0.9f}, {0, 0, 0});
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(none.z, 0);
}

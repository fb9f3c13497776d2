// Handles, lookups, copies of templates.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
struct Marker : Component {
    int value = 0;
};
// Adds nothing to its base, so that lookups by base type can be told apart from lookups by exact
// type.
struct SubMarker : Marker {};
// Holds references both into the hierarchy that gets copied and out of it, since a copy has to
// treat the two differently.
struct Pointer : Component {
    Ref<SceneObject> inner;
    Ref<Marker> innerMarker;
    Ref<SceneObject> outer;
    // An ordinary field, so it is copied with the component: a copy starts from the source's 1 and
    // its own hook makes it 2.
    int created = 0;
    void OnCreate() override { ++created; }
};
// Counts hook calls in statics, so the totals cover a template and its copies together. A test
// that uses it sets all three to zero first, as they outlive the fixture.
struct Counter : Component {
    static inline int creates = 0;
    static inline int starts = 0;
    static inline int frames = 0;
    void OnCreate() override { ++creates; }
    void OnStart() override {
        ++starts;
        // The frame count is shared, so this holds only while no Counter has had a frame since the
        // reset.
        EXPECT_EQ(frames, 0) << "first frame hook before per frame";
    }
    void OnFrame() override { ++frames; }
};

using Objects = Testing::EngineFixture;
}  // namespace

TEST_F(Objects, InstanceIdsAreUniqueAndNeverReused) {
    auto* a = SceneObject::Create("a");
    auto id = a->GetInstanceID();
    // The first object is gone before the second is made, so an id handed out again would show up
    // in the comparison.
    runtime->DestroyImmediate(a);
    auto* b = SceneObject::Create("b");
    EXPECT_NE(b->GetInstanceID(), id);
    // A transform has an id of its own, distinct from that of the object it belongs to.
    EXPECT_NE(b->GetTransform().GetInstanceID(), b->GetInstanceID());
}

TEST_F(Objects, RefsCompareByIdentityAndEmptyAfterDestroy) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    Ref<SceneObject> ra = a, ra2 = a, rb = b;
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    Ref<Marker> m = a->AddComponent<Marker>();
    // A reference to a derived component converts to one of its base type and still points at the
    // same component.
    Ref<Component> asBase = m;
    EXPECT_EQ(asBase.Get(), m.Get());
    // Destroying the object also destroys its components, so the references to the marker empty as
    // well, whichever type they were declared with. The reference to the other object stays
    // filled.
    runtime->DestroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(ra == nullptr);
    EXPECT_FALSE(m);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(rb);
}

TEST_F(Objects, LookupsOnHierarchy) {
    auto* root = SceneObject::Create("root");
    auto* child = SceneObject::Create("child");
    auto* grand = SceneObject::Create("grand");
    child->GetTransform().SetParent(&root->GetTransform());
    grand->GetTransform().SetParent(&child->GetTransform());
    auto* sub = grand->AddComponent<SubMarker>();
    auto* m = child->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    // The search upwards starts at the object itself, and a derived component satisfies a search
    // for its base. That is why the two found from here are the SubMarker on grand and the Marker
    // on child.
    EXPECT_EQ(grand->GetComponentInParent<Marker>(), sub);
    EXPECT_EQ(grand->GetComponentsInParent<Marker>().size(), 2u);
    // The exact lookup compares the type itself, so the SubMarker is not returned for Marker.
    EXPECT_EQ(grand->GetComponentExact(typeid(Marker)), nullptr);
    EXPECT_EQ(grand->GetComponentExact(typeid(SubMarker)), sub);
    // Both markers sit at or below child, so switching off this one object hides both from the
    // default searches. Passing true brings them back.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    EXPECT_EQ(runtime->FindObjectsOfType<Marker>().size(), 0u);
    EXPECT_EQ(runtime->FindObjectsOfType<Marker>(true).size(), 2u);
    // Lookup by path still goes through the inactive child, unlike the default component searches
    // above.
    EXPECT_EQ(runtime->FindByPath("root/child/grand"), grand);
    // A path given to a transform starts below it, so root is not named here, while the runtime's
    // path begins with the root object.
    EXPECT_EQ(root->GetTransform().Find("child/grand"), &grand->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("child/nothing"), nullptr);
}

TEST_F(Objects, InstantiateRepointsInnerRefsAndKeepsOuterOnes) {
    auto* outside = SceneObject::Create("outside");
    auto* tpl = SceneObject::Create("tpl");
    auto* inner = SceneObject::Create("inner");
    inner->GetTransform().SetParent(&tpl->GetTransform());
    // The marker sits on the child, so its value of 7 can only reach the copy if the whole
    // hierarchy is copied, not just the root.
    auto* innerMarker = inner->AddComponent<Marker>();
    innerMarker->value = 7;
    auto* p = tpl->AddComponent<Pointer>();
    p->inner = inner;
    p->innerMarker = innerMarker;
    p->outer = outside;
    tpl->GetTransform().SetLocalPosition({1, 2, 3});

    auto* copy = runtime->Instantiate(*tpl);
    EXPECT_EQ(copy->Name(), "tpl(Clone)");
    auto* cp = copy->GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->created, 2) << "field values are copied, then the copy runs its own creation hook";
    EXPECT_NE(cp->inner.Get(), inner);
    // The reference has to point at the child of this very copy, not merely at something other
    // than the source's child.
    EXPECT_EQ(cp->inner.Get(), copy->GetTransform().GetChild(0)->Owner());
    EXPECT_EQ(cp->inner->Name(), "inner") << "only the root gets the suffix";
    EXPECT_EQ(cp->innerMarker.Get(), cp->inner->GetComponent<Marker>());
    EXPECT_EQ(cp->innerMarker->value, 7);
    // An object outside the copied hierarchy has no counterpart in the copy, so the reference
    // keeps its target.
    EXPECT_EQ(cp->outer.Get(), outside);
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 3));
    // the source is untouched
    EXPECT_EQ(p->inner.Get(), inner);

    // Copying a copy adds the suffix again; an existing one is neither detected nor replaced.
    auto* copy2 = runtime->Instantiate(*copy);
    EXPECT_EQ(copy2->Name(), "tpl(Clone)(Clone)");
}

TEST_F(Objects, InactiveTemplateCopyRunsNoHookUntilActivated) {
    Counter::creates = Counter::starts = Counter::frames = 0;
    auto* tpl = SceneObject::Create("tpl", runtime->TemplateScene());
    // Switched off before the component is added, so that adding it does not run the creation
    // hook.
    tpl->SetActive(false);
    tpl->AddComponent<Counter>();
    EXPECT_EQ(Counter::creates, 0);
    EXPECT_EQ(runtime->FindObjectOfType<Counter>(true), nullptr) << "templates are never found";
    auto* copy = runtime->Instantiate(*tpl);
    // Even with frames passing, an inactive copy gets no hook.
    Frames(2);
    EXPECT_EQ(Counter::creates, 0);
    // Activation runs the creation hook inside the call, while the start hook waits for the next
    // frame. In that frame start comes first and the per-frame hook follows, so both counts are 1
    // afterwards.
    copy->SetActive(true);
    EXPECT_EQ(Counter::creates, 1);
    EXPECT_EQ(Counter::starts, 0);
    Frame();
    EXPECT_EQ(Counter::starts, 1);
    EXPECT_EQ(Counter::frames, 1);
}

TEST_F(Objects, ActiveCopyIsCreatedInsideTheCallAndStartsNextFrame) {
    Counter::creates = Counter::starts = Counter::frames = 0;
    auto* tpl = SceneObject::Create("tpl", runtime->TemplateScene());
    tpl->SetActive(false);
    tpl->AddComponent<Counter>();
    tpl->SetActive(true);  // templates may be active: the store is never stepped as a scene
    // Read after the template was activated, so hooks that ran on the template itself are not
    // mistaken for the copy's.
    int base = Counter::creates;
    auto* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    auto* copy = runtime->Instantiate(*tpl, &parent->GetTransform());
    EXPECT_EQ(Counter::creates, base + 1);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    // The copy keeps its local position of zero under the new parent, so its world position is the
    // parent's (10, 0, 0).
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(10, 0, 0));
    auto* placed = runtime->Instantiate(*tpl, Vector3(0, 5, 0), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(0, 5, 0));
    EXPECT_NEAR(placed->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Objects, KeptObjectsAndScenes) {
    auto* keep = SceneObject::Create("keep");
    auto* drop = SceneObject::Create("drop");
    runtime->KeepAcrossLoads(keep);
    Ref<SceneObject> rk = keep, rd = drop;
    Scene* first = runtime->ActiveScene();
    auto* next = runtime->CreateScene("Next");
    // The new scene becomes active before the old one is unloaded, so there is an active scene
    // throughout.
    runtime->SetActiveScene(next);
    runtime->UnloadScene(first);
    EXPECT_TRUE(rk);
    // The unmarked object goes with the scene it was made in; the kept one survives the unload.
    EXPECT_FALSE(rd);
    EXPECT_TRUE(keep->KeepAcrossLoads());
}

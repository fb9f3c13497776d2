// Choosing the player's target among the registered interaction options: who is a candidate, who is
// nearest, when the target changes, the highlight, and the interaction point following the player.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;
using Game::Environment::Effector::OutlineEffector;
using Game::Interaction::InteractableModule;
using Game::Interaction::InteractionController;
using Game::Interaction::InteractionTriggerModule;

// Tests drive a real controller, trigger and options in an engine runtime that the fixture builds
// for each test. Option is a minimal interactable with a switch, so a test can turn it off without
// disabling the component. Most tests place options around the trigger, which starts at the
// origin, force a selection through Refresh and compare the returned target. Target changes are
// collected in order by a listener on a static event, which outlives a single test and so is
// cleared in the destructor. The last two tests leave selection aside and check how an option
// finds its collider.
class Option : public Game::Interaction::InteractionObject<Engine::Component> {
public:
    bool active = true;
    bool IsActive() override { return active && InteractionObject::IsActive(); }
    void Use() override {}
};

class InteractionTest : public Testing::EngineFixture {
protected:
    // The listener goes in before any object is created, so no target change can be missed. The
    // batch is a local and closes only when the constructor returns, after all three objects
    // exist. Early sits 50 units out, so it is registered but never a candidate near the origin.
    InteractionTest() {
        InteractionController::OnTargetChanged().Add([this](InteractableModule* target) { changes.push_back(target); });
        Engine::Runtime::Batch batch(*runtime);  // as a scene load
        early = AddOption("Early", {50, 0, 0});  // enabled before the controller exists
        controller = Engine::SceneObject::Create("Interaction")->AddComponent<InteractionController>();
        trigger = Engine::SceneObject::Create("InteractionTrigger")->AddComponent<InteractionTriggerModule>();
    }
    // The runtime goes first, so a change raised while objects are torn down still lands in a
    // living vector. The event is static and its listener captures this fixture: left in place, it
    // would write into a destroyed object during a later test.
    ~InteractionTest() override {
        runtime.reset();
        InteractionController::OnTargetChanged().Clear();
    }

    // The collider, when asked for, is on the object before the option is added. Without a size
    // the object has no collider, and only its position can make it a candidate.
    Option* AddOption(const std::string& name, const Vector3& at, std::optional<Vector3> colliderSize = std::nullopt) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        if (colliderSize) o->AddComponent<Engine::BoxCollider>()->SetSize(*colliderSize);
        return o->AddComponent<Option>();
    }
    // Runs a selection at once instead of waiting for the controller's own timed refresh, so a
    // test needs no frames to see the result.
    InteractableModule* Refresh() {
        controller->SelectionController().UpdateObjects();
        return controller->SelectionController().Closest();
    }
    // The argument is compared by address and never dereferenced, which is why tests may pass an
    // option that has just been destroyed.
    bool Registered(const InteractableModule* option) const {
        for (const auto& entry : controller->InteractableList().Modules())
            if (entry.Get() == option) return true;
        return false;
    }

    InteractionController* controller = nullptr;
    InteractionTriggerModule* trigger = nullptr;
    Option* early = nullptr;
    // A null entry records that the target was lost, so the vector shows both the order and the
    // number of changes.
    std::vector<InteractableModule*> changes;
};

TEST_F(InteractionTest, CandidatesLieInTheTwoUnitBoxOrReachItWithTheirCollider) {
    EXPECT_TRUE(Registered(early));
    struct Case {
        const char* name;
        Vector3 at;
        std::optional<Vector3> collider;
        bool colliderEnabled;
        bool selected;
    };
    // The second case tells a box from a sphere: (0.9, 0.9, 0.9) is about 1.56 units away, farther
    // than the rejected 1.5 on one axis, yet within 1 on each axis. For the colliders, a width of
    // 4.2 centred at x = 3 starts at 0.9 and crosses the face at 1, while a width of 3 starts at
    // 1.5 and stops short.
    const Case cases[] = {
        {"1.5 units along one axis", {1.5f, 0, 0}, std::nullopt, true, false},
        {"0.9 units on each axis", {0.9f, 0.9f, 0.9f}, std::nullopt, true, true},
        {"on the face of the box", {1, 0, 0}, std::nullopt, true, true},
        {"far, its collider reaching into the box", {3, 0, 0}, Vector3(4.2f, 1, 1), true, true},
        {"far, its collider short of the box", {3, 0, 0}, Vector3(3, 1, 1), true, false},
        {"far, its collider disabled", {3, 0, 0}, Vector3(4.2f, 1, 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Option* option = AddOption(c.name, c.at, c.collider);
        if (c.collider) option->GetComponent<Engine::BoxCollider>()->SetEnabled(c.colliderEnabled);
        EXPECT_EQ(Refresh(), c.selected ? option : nullptr);
        // Each case must start with no other candidate, or a leftover option could be selected
        // where null is expected. The next line also shows that destruction takes the option out
        // of the registry without a refresh.
        runtime->DestroyImmediate(option->Owner());
        EXPECT_FALSE(Registered(option));
    }
}

TEST_F(InteractionTest, TheNearestPositionWinsAndTheEarlierNearKeepsATie) {
    Option* small = AddOption("Small", {0.8f, 0, 0});
    // Its surface is nearer (0.1), its position farther (3).
    AddOption("Large", {3, 0, 0}, Vector3(5.8f, 1, 1));
    EXPECT_EQ(Refresh(), small);
    runtime->DestroyImmediate(small->Owner());

    // Large still reaches the box here, so First wins over it by position, 0.5 against 3. No
    // refresh ran between the destruction of Small and this one, so no null entry is recorded in
    // between.
    Option* first = AddOption("First", {0.5f, 0, 0});
    EXPECT_EQ(Refresh(), first);
    // Second and Third are both exactly 0.5 from the origin, the same as First, so only the tie
    // rule decides.
    AddOption("Second", {-0.5f, 0, 0});
    AddOption("Third", {0, 0.5f, 0});
    EXPECT_EQ(Refresh(), first);
    EXPECT_EQ(changes.size(), 2u);  // small, then first: re-selecting raised nothing
}

TEST_F(InteractionTest, AnOptionSwitchedOffLosesTheTargetAtTheNextRefresh) {
    Option* a = AddOption("A", {0.3f, 0, 0});
    Option* b = AddOption("B", {0.6f, 0, 0});
    ASSERT_EQ(Refresh(), a);

    // The switch alone raises nothing: Closest returns the result of the last selection, and
    // IsActive counts only when the next one runs.
    a->active = false;
    EXPECT_EQ(controller->SelectionController().Closest(), a);  // until the next refresh
    EXPECT_EQ(Refresh(), b);

    b->SetEnabled(false);  // a disabled option leaves the registry
    EXPECT_FALSE(Registered(b));
    EXPECT_EQ(Refresh(), nullptr);
    EXPECT_EQ(changes, (std::vector<InteractableModule*>{a, b, nullptr}));
}

TEST_F(InteractionTest, RemoveSwitchesTheHighlightOffAndKeepsTheOptionRegistered) {
    Option* a = AddOption("A", {0.3f, 0, 0});
    a->Owner()->AddComponent<Engine::MeshRenderer>();
    // The highlight is observed through the object's layer: 8, named here before the effector is
    // added, while the option is the target, and 0 otherwise.
    Engine::LayerMask::SetLayerName(8, "Outline");
    a->Owner()->AddComponent<OutlineEffector>();
    ASSERT_EQ(Refresh(), a);
    EXPECT_EQ(a->Owner()->Layer(), 8);

    // No refresh follows, so the layer must drop within this call.
    a->Remove();
    EXPECT_EQ(a->Owner()->Layer(), 0);
    EXPECT_TRUE(Registered(a));

    // Losing the target switches it off too; a destroyed target is announced gone at the next refresh.
    a->Add();
    // At 0.1 B is nearer than A at 0.3 and takes the target from it.
    Option* b = AddOption("B", {0.1f, 0, 0});
    EXPECT_EQ(Refresh(), b);
    EXPECT_EQ(a->Owner()->Layer(), 0);
    runtime->Destroy(b->Owner());
    Frame();
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(Refresh(), a);
    runtime->Destroy(a->Owner());
    Frame();
    EXPECT_EQ(Refresh(), nullptr);
    EXPECT_EQ(changes.back(), nullptr);
    // The four are A, B, A again and null. Remove and Add on A left no entry, and neither did the
    // destruction of B by itself, as the following refresh went straight to A.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(InteractionTest, WithoutTheInteractionPointTheTargetStays) {
    Option* a = AddOption("A", {0.3f, 0, 0});
    ASSERT_EQ(Refresh(), a);
    // With the point gone a refresh has nothing to measure from. It logs an error and leaves the
    // target alone, even though A is switched off and would otherwise be dropped.
    runtime->DestroyImmediate(trigger->Owner());
    a->active = false;
    EXPECT_EQ(Refresh(), a);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Interaction] InteractionTriggerModule == null : Player not ready"));
}

TEST_F(InteractionTest, ThePointFollowsThePlayerAndTheTargetChangesOnlyAtRefreshes) {
    auto* follower = trigger->Owner()->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
    follower->PositionSyncSpeed = Vector3(1, 1, 1);
    trigger->_syncerBehaviour = follower;
    Engine::SceneObject* player = Engine::SceneObject::Create("Player");
    player->GetTransform().SetPosition({10, 0, 0});
    follower->SetTargetTransform(&player->GetTransform());
    // The chest is 0.5 from the player but 10.5 from the trigger's starting place, so it can be
    // chosen only once the trigger has moved close to the player.
    Option* option = AddOption("Chest", {10.5f, 0, 0});
    int frames = 0;
    // The cap of 20 frames at 0.2 s gives the 4 s named in the failure message and keeps the loop
    // from running forever.
    while (!controller->Target() && frames < 20) {
        Frame(0.2f);
        ++frames;
    }
    ASSERT_EQ(controller->Target(), option) << "never selected within 4 s";

    // Refreshes come every third frame at 0.2 s (0.3 s accumulated, the refreshing frame not counted).
    player->GetTransform().SetPosition({30, 0, 0});
    // The loop ended on the frame whose refresh chose the chest, so the count starts afresh: two
    // frames keep the old target although the player has left, and the third drops it.
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_EQ(controller->Target(), option);
    Frame(0.2f);
    EXPECT_EQ(controller->Target(), nullptr);
    EXPECT_EQ(changes, (std::vector<InteractableModule*>{option, nullptr}));
}

TEST_F(InteractionTest, TheOwnerReadsAsItsTypeOnly) {
    struct Owned : Game::Interaction::InteractionObject<OutlineEffector> {
        void Use() override {}
    };
    Engine::SceneObject* o = Engine::SceneObject::Create("Owned");
    auto* owned = o->AddComponent<Owned>();
    auto* outline = o->AddComponent<OutlineEffector>();
    EXPECT_EQ(owned->Entity(), nullptr);  // nothing bound, and no lookup
    // A component of another type is accepted but reads as null, because Entity yields only an
    // OutlineEffector here.
    owned->Initialize(o->AddComponent<Engine::BoxCollider>());
    EXPECT_EQ(owned->Entity(), nullptr);
    owned->Initialize(outline);
    EXPECT_EQ(owned->Entity(), outline);
}

// The collider of an option: the first mesh collider on the object or its active children, else the
// first collider of any kind there. A found one is kept until it is destroyed; a miss is looked up
// again at the next call.
TEST_F(InteractionTest, TheColliderIsTheFirstMeshOneElseTheFirstOfAnyKind) {
    enum class Kind { Box, Mesh };
    struct Part {
        int parent;  // -1: the option's own object, else the index of an earlier part
        bool active;
        std::optional<Kind> collider;
    };
    struct Case {
        const char* name;
        std::vector<Part> parts;  // part 0 is the option's object
        int expected;             // part whose collider is found, -1 for none
    };
    // In the depth-first case part 1 holds part 2, and part 3 is a direct child of the root. The
    // walk goes 0, 1, 2, 3, so the box on 2 wins although 3 is closer to the root.
    const std::vector<Case> cases = {
        {"none", {{-1, true, {}}, {0, true, {}}}, -1},
        {"own box", {{-1, true, Kind::Box}}, 0},
        {"own box, mesh on a child", {{-1, true, Kind::Box}, {0, true, Kind::Mesh}}, 1},
        {"own mesh, box on a child", {{-1, true, Kind::Mesh}, {0, true, Kind::Box}}, 0},
        {"first of two boxes, depth first",
         {{-1, true, {}}, {0, true, {}}, {1, true, Kind::Box}, {0, true, Kind::Box}},
         2},
        {"mesh on an inactive child", {{-1, true, {}}, {0, false, Kind::Mesh}, {0, true, Kind::Box}}, 2},
        {"only an inactive child has one", {{-1, true, {}}, {0, false, Kind::Box}}, -1},
    };
    for (const Case& c : cases) {
        std::vector<Engine::SceneObject*> objects;
        std::vector<Engine::Collider*> colliders;
        // A parent must be listed before its children, since its object is looked up by index
        // among those already created.
        for (const Part& part : c.parts) {
            Engine::SceneObject* o = Engine::SceneObject::Create(c.name);
            if (part.parent >= 0)
                o->GetTransform().SetParent(&objects[static_cast<std::size_t>(part.parent)]->GetTransform());
            Engine::Collider* collider = nullptr;
            if (part.collider == Kind::Box) collider = o->AddComponent<Engine::BoxCollider>();
            if (part.collider == Kind::Mesh) collider = o->AddComponent<Engine::MeshCollider>();
            o->SetActive(part.active);
            objects.push_back(o);
            // Null is stored for a part without a collider too, so that a part's index means the
            // same in both vectors.
            colliders.push_back(collider);
        }
        auto* option = objects[0]->AddComponent<Option>();
        Engine::Collider* expected = c.expected < 0 ? nullptr : colliders[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(option->Collider(), expected) << c.name;
        // The second call covers the kept result of a hit and the repeated search after a miss.
        EXPECT_EQ(option->Collider(), expected) << c.name << " (again)";
    }
}

TEST_F(InteractionTest, AMissIsLookedUpAgainAndADestroyedColliderIsReplaced) {
    Option* option = AddOption("Bare", {0, 0, 0});
    EXPECT_EQ(option->Collider(), nullptr);
    Engine::SceneObject* child = Engine::SceneObject::Create("Child");
    child->GetTransform().SetParent(&option->GetTransform());
    auto* box = child->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(option->Collider(), box);

    // A fresh search would prefer this mesh collider over the child's box, so getting the box
    // again proves that the earlier result was kept.
    auto* mesh = option->Owner()->AddComponent<Engine::MeshCollider>();
    EXPECT_EQ(option->Collider(), box);  // a found collider is kept while it exists
    // Only the component is destroyed; the child object remains, now without a collider, and the
    // new search finds the mesh on the option's own object.
    runtime->DestroyImmediate(box);
    EXPECT_EQ(option->Collider(), mesh);
}

}  // namespace

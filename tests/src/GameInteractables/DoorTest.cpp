// Doors: who holds them open, which side they swing to, and the one-second swing. The trigger is
// driven directly through its OnEnter/OnExit (the physics is not what is under test); frames of a
// quarter second make the swing's four steps exact.
#include <gtest/gtest.h>

#include <string>

#include "CommonCode/Portable/GameConditions/TriggerCondition.h"
#include "Game/Modules/GameInteractables/DoorInteractable.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Game::Interaction::GameInteractables::DoorInteractable;
using Patterns::Portable::GameConditions::TriggerCondition;

constexpr float Step = 0.25f;  // four frames make the one-second swing

class DoorTest : public Testing::EngineFixture {
protected:
    DoorTest() {
        SceneObject* frame = SceneObject::Create("DoorFrame");
        frame->GetTransform().SetLocalRotation(Quaternion::AngleAxis(30.0f, Engine::Vector3::Up()));
        SceneObject* volume = SceneObject::Create("Trigger");
        volume->GetTransform().SetParent(&frame->GetTransform(), false);
        trigger = volume->AddComponent<TriggerCondition>();
        door = frame->AddComponent<DoorInteractable>();
        closed = door->localRotation;
        towardsRight = closed * door->rotation;
        towardsLeft = closed * Quaternion::Inverse(door->rotation);
    }

    // A collider standing on one side of the door (its right is +x turned by the frame's 30 degrees).
    Engine::BoxCollider* Walker(const std::string& name, float side) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(door->GetTransform().Right() * side);
        return o->AddComponent<Engine::BoxCollider>();
    }
    void Enter(Engine::Collider* c) { trigger->OnEnter.Raise(c); }
    void Exit(Engine::Collider* c) { trigger->OnExit.Raise(c); }
    Quaternion Leaf() const { return door->root->LocalRotation(); }
    static void ExpectExactly(const Quaternion& a, const Quaternion& b, const std::string& what) {
        EXPECT_EQ(a.x, b.x) << what;
        EXPECT_EQ(a.y, b.y) << what;
        EXPECT_EQ(a.z, b.z) << what;
        EXPECT_EQ(a.w, b.w) << what;
    }

    TriggerCondition* trigger = nullptr;
    DoorInteractable* door = nullptr;
    Quaternion closed, towardsRight, towardsLeft;
};

TEST_F(DoorTest, FindsItsTriggerAndSwingsInExactlyOneSecondToTheSideOfTheFirstComer) {
    EXPECT_EQ(door->trigger.Get(), trigger);
    auto* right = Walker("Right", 2.0f);
    Enter(right);
    Frames(3, Step);
    EXPECT_TRUE(door->IsSwinging());
    EXPECT_NE(Leaf(), towardsRight);
    Frame(Step);
    ExpectExactly(Leaf(), towardsRight, "open after one second");
    EXPECT_FALSE(door->IsSwinging());

    // A second comer from the other side restarts the swing to the same target: the leaf stays.
    auto* left = Walker("Left", -2.0f);
    Enter(left);
    Enter(left);  // listed once
    EXPECT_EQ(door->colliders.size(), 2u);
    Frames(4, Step);
    ExpectExactly(Leaf(), towardsRight, "still towards the first comer's side");

    // The first leaving re-decides the side from the one still inside.
    Exit(right);
    Frames(4, Step);
    ExpectExactly(Leaf(), towardsLeft, "swung over to the second comer's side");
    EXPECT_TRUE(door->IsOpen());
}

TEST_F(DoorTest, LeavingClosesInOneSecondFromWhereverTheLeafIs) {
    auto* walker = Walker("Walker", 2.0f);
    Enter(walker);
    Frames(2, Step);  // half open
    const Quaternion halfway = Leaf();
    EXPECT_NE(halfway, closed);
    Exit(walker);
    EXPECT_FALSE(door->IsOpen());
    Frames(3, Step);
    EXPECT_NE(Leaf(), closed);
    Frame(Step);
    ExpectExactly(Leaf(), closed, "closed one second after leaving");

    // Coming back during the closing swing wins over it: the door ends open, not closed.
    Enter(walker);
    Frame(Step);
    Exit(walker);
    Frame(Step);
    Enter(walker);
    Frames(8, Step);
    ExpectExactly(Leaf(), towardsRight, "open again");
}

TEST_F(DoorTest, AColliderGoneInsideNoLongerHoldsTheDoorAtTheNextEntryOrExit) {
    struct Case {
        const char* name;
        void (*gone)(Engine::Collider*, Engine::Runtime&);
    };
    const Case cases[] = {
        {"disabled", [](Engine::Collider* c, Engine::Runtime&) { c->SetEnabled(false); }},
        {"object deactivated", [](Engine::Collider* c, Engine::Runtime&) { c->Owner()->SetActive(false); }},
        {"destroyed", [](Engine::Collider* c, Engine::Runtime& r) { r.DestroyImmediate(c->Owner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dying = Walker(std::string("Dying ") + c.name, 2.0f);
        auto* passer = Walker(std::string("Passer ") + c.name, -2.0f);
        Enter(dying);
        Frames(4, Step);
        c.gone(dying, *runtime);
        Enter(passer);
        EXPECT_EQ(door->colliders.size(), 1u);
        Frames(4, Step);
        ExpectExactly(Leaf(), towardsLeft, "the passer decides the side");
        Exit(passer);
        Frames(4, Step);
        ExpectExactly(Leaf(), closed, "nobody holds the door");
        EXPECT_TRUE(door->colliders.empty());
    }
}

}  // namespace

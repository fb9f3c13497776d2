// The look target (its read-back, clamp and look-at) and automatic aiming's choice of a target.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Character/Humanoid/Aiming.h"
#include "Game/Character/Humanoid/LookTargetBehaviour.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "RigFixture.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Game::Character::Humanoid::Aiming;
using Game::Character::Humanoid::LookTargetBehaviour;
using Game::CombatSystem::DamageReceiver;
using Testing::ExpectNear;
using ReceiverList = SciptableObjects::SerializableList::DamageReceiverList;

class LookTargetTest : public Testing::EngineFixture {
protected:
    // The pivot starts without a parent, at the origin and unrotated, so its local and world
    // rotations agree until a test attaches it to something.
    LookTargetTest() { look._targetRoot = &Engine::SceneObject::Create("Pivot")->GetTransform(); }
    LookTargetBehaviour look;
};

TEST_F(LookTargetTest, UpdateTargetStoresTheClampedAnglesIn0To360) {
    look._targetRotation = Vector3(-30, -90, 5);
    look.UpdateTarget();
    // UpdateTarget writes the angles to the pivot and then stores what it reads back: -30 becomes
    // 330, -90 becomes 270, and the z of 5 is lost. Code that compares _targetRotation with a
    // signed angle has to allow for this.
    ExpectNear(look._targetRotation, Vector3(330, 270, 0), "read back, z dropped", 1e-3f);

    auto* clamper = Engine::SceneObject::Create("Clamper")->AddComponent<RotationFrustrumClamper>();
    clamper->Root = &Engine::SceneObject::Create("Root")->GetTransform();
    clamper->ClampX = true;
    clamper->max = Vector3(20, 0, 0);
    look._clamper = clamper;
    // The angles are set again because the previous update replaced them with the values read
    // back.
    look._targetRotation = Vector3(-30, -90, 0);
    look.UpdateTarget();
    // The pitch of -30 is held to -20 and read back as 340. ClampY is off, so the yaw passes
    // although max.y is 0.
    ExpectNear(look._targetRotation, Vector3(340, 270, 0), "pitch limited to 20 degrees", 0.05f);
}

TEST_F(LookTargetTest, LookAtWithProgressOneSetsTheRotationAndAnswersTheAngleLeftOnThePivot) {
    // The answer is measured from where the pivot points now, not from the desired rotation just
    // stored. It therefore stays at 90 until UpdateTarget applies that rotation.
    EXPECT_NEAR(look.LookAt(Vector3(10, 0, 0), 1.0f), 90.0f, 0.05f) << "the pivot turns only at the update";
    ExpectNear(look._targetRotation, Vector3(0, 90, 0), "the desired rotation at once", 1e-3f);
    look.UpdateTarget();
    EXPECT_NEAR(look.LookAt(Vector3(10, 0, 0), 1.0f), 0.0f, 0.05f);

    // In the parent's frame: a parent turned toward the point leaves nothing to turn.
    Engine::Transform& parent = Engine::SceneObject::Create("Parent")->GetTransform();
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    // With false the pivot keeps its local rotation and is carried along by the parent.
    look._targetRoot->SetParent(&parent, false);
    look.LookAt(Vector3(10, 0, 0), 1.0f);
    // The parent already faces the point, so the desired local rotation is identity. Comparing
    // rotations avoids the choice between 0 and 360 in the stored angles.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(look._targetRotation), Quaternion::Identity()), 0.0f, 0.05f);
}

TEST_F(LookTargetTest, WithoutAPivotTheErrorIsLoggedAndNothingMoves) {
    look._targetRoot = nullptr;
    look._targetRotation = Vector3(10, 0, 0);
    look.UpdateTarget();
    // The 0 returned without a pivot is the same value as for a pivot that already faces the
    // point.
    EXPECT_EQ(look.LookAt(Vector3(1, 0, 0), 1.0f), 0.0f);
    // One error from UpdateTarget and one from LookAt: it is logged on each call, not once per
    // object.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[TargetManager] _targetRoot == null"), 2);
    ExpectNear(look._targetRotation, Vector3(10, 0, 0), "unchanged");
}

// A receiver on an entity with a balance of `foodChain`, listed in `list`; a creature carries a
// BehaviourComponent, a tamed one a TameComponent too, the player's a PlayerObject.
struct Spec {
    std::string name;
    Vector3 at;
    // The default lies below the aggression limit of 38, so a receiver is passive unless a test
    // says otherwise.
    int foodChain = 30;
    bool creature = true;
    bool tamed = false;
    bool player = false;
};
// Builds a complete receiver from a Spec. Receivers enter the list in the order of the calls, and
// GetEnemy depends on that order.
DamageReceiver* MakeReceiver(Engine::Runtime& runtime, const std::shared_ptr<ReceiverList>& list, const Spec& s) {
    DamageReceiver* receiver = nullptr;
    {
        // The object is put together within one batch, including the list it belongs to. The scope
        // closes the batch before Initialize is called below.
        Engine::Runtime::Batch batch(runtime);
        Engine::SceneObject* o = Engine::SceneObject::Create(s.name);
        o->GetTransform().SetPosition(s.at);
        if (s.player) o->AddComponent<Game::Player::PlayerObject>();
        o->AddComponent<Patterns::ECS::GameEntity>();
        receiver = o->AddComponent<DamageReceiver>();
        receiver->_damagableList = list;
    }
    auto balance = std::make_shared<Game::DataBase::Classes::SourceBalance>(s.name);
    balance->SetMaxHealth(10);
    balance->SetFoodChain(s.foodChain);
    receiver->Initialize(balance, s.name);
    auto* entity = receiver->Entity();
    // Aiming tells creatures from objects, and tamed from wild, by the components on the entity,
    // so these two lines decide whether the receiver can be picked.
    if (s.creature) entity->CreateAndAdd<Game::Core::Development::Components::BehaviourComponent>();
    if (s.tamed) entity->CreateAndAdd<Game::Core::Development::Components::TameComponent>();
    return receiver;
}

// A camera at the origin looking along +z over a 1920 x 1080 screen.
class AimingTest : public Testing::EngineFixture {
protected:
    AimingTest() : aiming(nullptr) {
        Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
        aiming.camera = eye->AddComponent<Engine::Camera>();
        aiming.aimingRadius = 10.0f;
        aiming.screenBounds.centerPivot = Vector2(0.5f, 0.5f);
        // The extents are a point on the screen, not a size: the centre (960, 540) plus 300 each
        // way gives (1260, 840).
        aiming.screenBounds.extents = aiming.screenBounds.Center() + Vector2(300, 300);
    }

    // The list must be assigned before the first call, since the receiver is given whatever list
    // is set at that moment.
    DamageReceiver* Make(const Spec& s) { return MakeReceiver(*runtime, aiming.DamageReceiverList, s); }
    // The name of the enemy GetEnemy takes among the given receivers, listed in order ("" for none).
    std::string Pick(const std::vector<Spec>& specs) {
        // A new list for each pick; receivers from earlier cases still stand in the scene but are
        // not in it.
        aiming.DamageReceiverList = std::make_shared<ReceiverList>("Receivers");
        for (const Spec& s : specs) Make(s);
        DamageReceiver* enemy = aiming.GetEnemy();
        return enemy ? enemy->Owner()->Name() : "";
    }

    Aiming aiming;
};

TEST_F(AimingTest, GetEnemyTakesTheNearestSuitableCreature) {
    // GetEnemy walks the list in order and keeps the nearest so far. Once an aggressive one is
    // held, a passive one cannot replace it even when nearer, so Bear at 6 stays against Deer at
    // 3. In the other order Deer is kept simply because Bear is farther away. Both the radius and
    // the distance comparison are strict: 10 is out, 9.9 is in, and on a tie the earlier one
    // stays.
    struct Case {
        const char* what;
        std::vector<Spec> receivers;
        std::string expected;
    } cases[] = {
        {"exactly at the radius", {{"Edge", {0, 0, 10}}}, ""},
        {"just inside", {{"Inside", {0, 0, 9.9f}}}, "Inside"},
        {"tamed and non-creatures never",
         {{"Pet", {0, 0, 2}, 30, true, true}, {"Crate", {0, 0, 3}, 30, false}, {"Wolf", {0, 0, 6}}},
         "Wolf"},
        {"passive first: kept", {{"Deer", {0, 0, 3}, 30}, {"Bear", {0, 0, 6}, 40}}, "Deer"},
        {"aggressive first: the passive is skipped", {{"Bear", {0, 0, 6}, 40}, {"Deer", {0, 0, 3}, 30}}, "Bear"},
        {"food chain 38 is not aggressive", {{"Fox", {0, 0, 6}, 38}, {"Deer", {0, 0, 3}, 30}}, "Deer"},
        {"equal distance: the earlier", {{"Left", {-1, 0, 5}}, {"Right", {1, 0, 5}}}, "Left"},
        {"outside the screen circle", {{"Aside", {4, 0, 4}}, {"Ahead", {0, 0, 8}}}, "Ahead"},
        {"behind the camera's circle edge", {{"Far", {0, 0, 20}}}, ""},
    };
    // Aside is only about 5.7 away, within the radius, but 45 degrees off the view axis, so the
    // screen circle alone rules it out.
    for (const Case& c : cases) EXPECT_EQ(Pick(c.receivers), c.expected) << c.what;
}

TEST_F(AimingTest, AggressionIsAFoodChainAbove38) {
    aiming.DamageReceiverList = std::make_shared<ReceiverList>("Receivers");
    EXPECT_FALSE(aiming.IsAggressive(*Make({"Fox", {0, 0, 3}, 38})));
    EXPECT_TRUE(aiming.IsAggressive(*Make({"Wolf", {0, 0, 3}, 39})));
    DamageReceiver* bare = Make({"Bare", {0, 0, 3}});
    // A second Initialize replaces the balance with none; without a food chain to read, the
    // receiver counts as passive.
    bare->Initialize(nullptr, "Bare");
    EXPECT_FALSE(aiming.IsAggressive(*bare)) << "no balance";
}

TEST_F(AimingTest, AnAimTransformComesBeforeTheColliderBeforeThePosition) {
    aiming.DamageReceiverList = std::make_shared<ReceiverList>("Receivers");
    DamageReceiver* r = Make({"Boar", {0, 0, 5}});
    ExpectNear(aiming.GetEnemyAimPosition(*r), Vector3(0, 0, 5), "the receiver's position");
    Engine::SceneObject* body = Engine::CreateChild(*r->Owner(), "Body");
    body->GetTransform().SetLocalPosition(Vector3(0, 0.5f, 0));
    body->AddComponent<Engine::BoxCollider>();
    Engine::SceneObject* sensor = Engine::CreateChild(*r->Owner(), "Sensor");
    // A trigger is passed over when the collider is chosen. This one sits at the receiver's own
    // position, so taking it would give (0, 0, 5) again.
    sensor->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    ExpectNear(aiming.GetEnemyAimPosition(*r), Vector3(0, 0.5f, 5), "the rigid collider's centre");
    Engine::Transform* head = &Engine::CreateChild(*r->Owner(), "Head")->GetTransform();
    head->SetLocalPosition(Vector3(0, 1, 0.3f));
    // The head is merely another child until it is assigned here; from then on it outranks the
    // collider, at z = 5 + 0.3.
    r->_aimPosition = head;
    ExpectNear(aiming.GetEnemyAimPosition(*r), Vector3(0, 1, 5.3f), "the aim transform");
}

TEST_F(AimingTest, DestroyedReceiversAndAMissingCameraTakeNothing) {
    aiming.DamageReceiverList = std::make_shared<ReceiverList>("Receivers");
    DamageReceiver* near = Make({"Near", {0, 0, 2}});
    Make({"Far", {0, 0, 6}});
    // The destroyed receiver was the nearer one, at 2 against 6, so the search has to pass over it
    // to reach Far.
    runtime->DestroyImmediate(near->Owner());
    ASSERT_NE(aiming.GetEnemy(), nullptr);
    EXPECT_EQ(aiming.GetEnemy()->Owner()->Name(), "Far");
    runtime->DestroyImmediate(aiming.camera->Owner());
    // Asked twice in a row, so that the warning count below shows it is given once and not per
    // search.
    EXPECT_EQ(aiming.GetEnemy(), nullptr);
    EXPECT_EQ(aiming.GetEnemy(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[Aiming] No camera"), 1) << "once";
}

// Over the game's rig: the controller's filter and the look lock of the frame's movement.
class RigAimingTest : public CharacterTests::RigFixture {
protected:
    // An untamed, passive creature in the rig's own list, so whether it is the player is all that
    // sets receivers apart.
    DamageReceiver* Creature(const char* name, const Vector3& at, bool player = false) {
        return MakeReceiver(*runtime, receivers, {name, at, 30, true, false, player});
    }
};

TEST_F(RigAimingTest, ThePlayersOwnReceiverIsRefused) {
    // At 3 against the wolf's 6 this one would win by distance. The filter that refuses it comes
    // from the controller, as a bare Aiming has none here.
    Creature("Self", Vector3(0, 1.6f, 3), true);
    Creature("Wolf", Vector3(0.5f, 1.6f, 6));
    DamageReceiver* enemy = controller->Aiming().GetEnemy();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Owner()->Name(), "Wolf");
}

TEST_F(RigAimingTest, AZeroLookLeavesAimingFreeInTheSameFrameAndANonZeroOneHoldsIt) {
    Creature("Wolf", Vector3(2, 1.6f, 6));
    Game::Character::Input::InputContextData::IsAiming = true;
    // A look input of exactly zero does not count as looking, so automatic aiming may still turn
    // the view in this frame.
    controller->LookDelta(Vector2());
    MoveFrame(Vector2(), Game::Character::Humanoid::MoveState::Walk);
    EXPECT_GT(controller->_targetManager->_targetRotation.y, 0.5f) << "turned toward the wolf";
    EXPECT_EQ(controller->Aiming().debug.Get()->Owner()->Name(), "Wolf");

    // A frame passes before the yaw is read, so the value below is the baseline just before the
    // look input.
    Frame();
    const float yaw = controller->_targetManager->_targetRotation.y;
    controller->LookDelta(Vector2(0.001f, 0));
    // Move is called directly, with no frame between it and LookDelta, so the hold from that input
    // still applies.
    controller->Move(Vector2(), Game::Character::Humanoid::MoveState::Walk);
    // The yaw grows by the input alone. A pull toward the wolf would add to it and break the
    // tolerance of 0.0001.
    EXPECT_NEAR(controller->_targetManager->_targetRotation.y, yaw + 0.001f, 1e-4f) << "only the look input";
}

}  // namespace

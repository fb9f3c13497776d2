// Boats: pushes and the hull's motion in fixed steps, boarding and walking off, two boats sharing
// the player, the entity's destroy marker, and the boarding volume of a disabled hull.
#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>
#include <utility>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameUIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Game::Interaction::GameInteractables::BoatComponent;

// Used both as the fixed delta and as the frame length, so one Frame(Step) advances the physics by
// one step. The decay test counts its steps by this.
constexpr float Step = 0.02f;

class Boats : public Testing::EngineFixture {
protected:
    Boats() {
        Engine::Time::SetFixedDelta(Step);
        Engine::Runtime::Batch batch(*runtime);
        // The player's own parent. The tests expect the player back under it after leaving a boat.
        world = Engine::SceneObject::Create("World");
        Engine::SceneObject* body = Engine::SceneObject::Create("Player");
        body->GetTransform().SetParent(&world->GetTransform());
        player = body->AddComponent<Game::Player::PlayerObject>();
        body->AddComponent<Game::CombatSystem::DamageReceiver>();
        controller = body->AddComponent<Game::Character::Humanoid::HumanoidController>();
        player->HumanoidController = controller;
        // The view has a transform of its own, apart from the player's body, so Face can turn the
        // two independently.
        lookRoot = &Engine::SceneObject::Create("LookRoot")->GetTransform();
        controller->_targetManager->_targetRoot = lookRoot;
    }
    // These events are static and outlive the test. Handlers left in them would point to a
    // finished test's locals or fixture.
    ~Boats() override {
        BoatComponent::OnSetActive().Clear();
        BoatComponent::OnEnter().Clear();
        Game::UI::GameUIManager::OnChangeActive().Clear();
    }

    // A hull of 2 x 0.5 x 4, past its first frame (a new component's physics steps begin after it).
    BoatComponent* MakeBoat(const Vector3& position, bool entity = false, bool rigidbody = false) {
        // Declared outside the inner block, because the batch has to end before the frame below
        // runs.
        BoatComponent* boat = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* hull = Engine::SceneObject::Create("Raft");
            hull->GetTransform().SetPosition(position);
            if (entity) hull->AddComponent<Patterns::ECS::GameEntity>();
            auto* box = hull->AddComponent<Engine::BoxCollider>();
            box->SetSize(Vector3(2.0f, 0.5f, 4.0f));
            // Without gravity the hull's velocity comes from its pushes alone, which the tests
            // compare with exact values.
            if (rigidbody) hull->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
            boat = hull->AddComponent<BoatComponent>();
            boat->_boxCollider = box;
        }
        Frame(Step);
        return boat;
    }
    Engine::Transform& Body() { return player->GetTransform(); }
    // Angles are in degrees around the vertical axis. The body's yaw decides whether a push drives
    // forwards or backwards, the view's yaw gives the heading.
    void Face(float playerYaw, float lookYaw) {
        Body().SetRotation(Quaternion::Euler(0.0f, playerYaw, 0.0f));
        lookRoot->SetRotation(Quaternion::Euler(0.0f, lookYaw, 0.0f));
    }

    Engine::SceneObject* world = nullptr;
    Game::Player::PlayerObject* player = nullptr;
    Game::Character::Humanoid::HumanoidController* controller = nullptr;
    Engine::Transform* lookRoot = nullptr;
    int mapOpened = 0;
};

TEST_F(Boats, PushesSetSpeedAndHeadingAndTheHullTurnsFasterWhenFaster) {
    struct Case {
        const char* name;
        int pushes;
        float playerYaw, lookYaw;
        float speed, heading;
    };
    // A push is worth 5, so three give 15. A player who faces the stern pushes backwards: the
    // speed turns negative and the heading is the view turned by half a circle, 170 + 180 = 350.
    const Case cases[] = {
        {"one push", 1, 0.0f, 30.0f, 5.0f, 30.0f},
        {"facing the stern", 1, 180.0f, 170.0f, -5.0f, 350.0f},
        {"three pushes", 3, 0.0f, 30.0f, 15.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoatComponent* boat = MakeBoat(Vector3(), false, true);
        // Above the middle of the hull and inside its boarding volume, which is centred 0.3 above
        // the hull's origin.
        Body().SetPosition(Vector3(0.0f, 0.3f, 0.0f));
        Frame(Step);  // boards
        ASSERT_TRUE(boat->IsAboard(&Body()));
        Face(c.playerYaw, c.lookYaw);
        for (int i = 0; i < c.pushes; ++i) boat->Init(Vector3());
        EXPECT_FLOAT_EQ(boat->CurrentSpeed(), c.speed);
        EXPECT_NEAR(boat->TargetRotation().EulerAngles().y, c.heading, 0.01f);
        // Comparing the yaw alone would miss a tilt. The angle between the full rotations shows
        // that the heading has no pitch or roll.
        EXPECT_NEAR(Quaternion::Angle(boat->TargetRotation(), Quaternion::Euler(0.0f, c.heading, 0.0f)), 0.0f, 0.01f);

        Frame(Step);
        // One step takes 2 % off: 5 × 0.98 = 4.9. The turn and the velocity below are computed
        // from this reduced speed, not from the one before the step.
        const float decayed = c.speed * (1.0f - Step);
        EXPECT_NEAR(boat->CurrentSpeed(), decayed, 1e-4f);
        // The hull turned towards the heading by step × |speed| × 0.3 of the way.
        const float start = Quaternion::Angle(Quaternion::Identity(), boat->TargetRotation());
        const float turned = Quaternion::Angle(Quaternion::Identity(), boat->GetTransform().Rotation());
        // With one push the hull turns 30 × 0.02 × 4.9 × 0.3 = 0.882 degrees. For the stern case
        // 350 degrees is only 10 away from the start, so it turns 0.294.
        EXPECT_NEAR(turned, start * Step * std::fabs(decayed) * BoatComponent::ROTATION_FACTOR, 0.02f);
        // The velocity is scaled by the step as well: 0.02 × 4.9 = 0.098.
        EXPECT_NEAR(boat->BoatRigidbody()->Velocity().Magnitude(), Step * std::fabs(decayed), 1e-3f);

        // The player is a child of the hull here and would be destroyed with it. The next case
        // still needs it.
        Body().SetParent(&world->GetTransform());
        runtime->DestroyImmediate(boat->Owner());
        Frame(Step);
    }
}

TEST_F(Boats, SpeedDecaysTwoPercentAStepAndTheHullIsLeftAloneAtOrBelowThreeHundredths) {
    BoatComponent* boat = MakeBoat(Vector3(), false, true);
    Body().SetPosition(Vector3(0.0f, 0.3f, 0.0f));
    Frame(Step);
    boat->Init(Vector3());
    // 5 × 0.98^253 is just above 0.03, 5 × 0.98^254 just below.
    for (int i = 0; i < 253; ++i) Frame(Step);
    EXPECT_GT(boat->CurrentSpeed(), BoatComponent::StopSpeed);
    // Taken in the last step that still drives the hull.
    const Vector3 driven = boat->BoatRigidbody()->Velocity();
    Frame(Step);
    EXPECT_LE(boat->CurrentSpeed(), BoatComponent::StopSpeed);
    EXPECT_NEAR(boat->CurrentSpeed(), 5.0f * std::pow(0.98f, 254.0f), 1e-4f);
    // At the threshold the velocity is neither updated nor set to zero. A further update would
    // change it by about 0.02 × 0.0006 = 0.000012, well above the tolerance of 0.000001 used
    // below.
    const Vector3 left = boat->BoatRigidbody()->Velocity();
    Frame(Step);
    EXPECT_NEAR((boat->BoatRigidbody()->Velocity() - left).Magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR((left - driven).Magnitude(), 0.0f, 1e-6f);
}

TEST_F(Boats, APushWithTheControllerNotAboardDoesNothing) {
    BoatComponent* boat = MakeBoat(Vector3());
    // Ten units to the side of a hull that reaches one unit from its centre, so the step does not
    // take the player aboard.
    Body().SetPosition(Vector3(10.0f, 0.3f, 0.0f));
    Frame(Step);
    boat->Init(Vector3());
    EXPECT_EQ(boat->CurrentSpeed(), 0.0f);
    EXPECT_EQ(Quaternion::Angle(boat->TargetRotation(), Quaternion::Identity()), 0.0f);
}

// IsActive tells whether the boat is free to board: it is false while the player is on it and true
// again afterwards.
TEST_F(Boats, BoardingParentsThePlayerAndWalkingOffRestoresItsParent) {
    std::vector<std::pair<BoatComponent*, bool>> reports;
    BoatComponent::OnSetActive().Add([&](BoatComponent* b, bool aboard) { reports.emplace_back(b, aboard); });
    BoatComponent* boat = MakeBoat(Vector3(0.0f, 0.0f, -106.0f));
    // Half a unit to the side and one along from the centre, inside the half sizes of 1 and 2.
    Body().SetPosition(Vector3(0.5f, 0.3f, -105.0f));
    Frame(Step);
    EXPECT_EQ(Body().Parent(), &boat->GetTransform());
    EXPECT_FALSE(boat->IsActive());
    ASSERT_FALSE(reports.empty());
    // Only the latest report counts, since the boat may have reported its state before.
    EXPECT_EQ(reports.back(), std::make_pair(boat, true));

    Body().SetParent(&world->GetTransform());
    Body().SetPosition(Vector3(0.0f, 0.3f, -100.0f));
    // The player is six units from the centre, past the half length of 2, but a child of the hull
    // again. The boat's step must notice this by position and put the player back under the world.
    Body().SetParent(&boat->GetTransform());
    Frame(Step);
    EXPECT_EQ(Body().Parent(), &world->GetTransform());
    EXPECT_TRUE(boat->IsActive());
    EXPECT_EQ(reports.back(), std::make_pair(boat, false));
}

TEST_F(Boats, OfTwoOverlappingBoatsTheOneThatReportedLastHoldsThePlayer) {
    BoatComponent* first = MakeBoat(Vector3());
    BoatComponent* second = MakeBoat(Vector3(0.5f, 0.0f, 0.0f));
    // The hulls span -1 to 1 and -0.5 to 1.5 on this axis, so 0.2 lies inside both.
    Body().SetPosition(Vector3(0.2f, 0.3f, 0.0f));
    Frame(Step);
    // Both steps ran in creation order: the second took the player from the first, which had put it
    // back under its own parent before.
    EXPECT_EQ(Body().Parent(), &second->GetTransform());
    EXPECT_FALSE(first->IsAboard(&Body()));
    EXPECT_TRUE(second->IsAboard(&Body()));
    // A further step must leave the result as it is, although the first boat still overlaps the
    // player.
    Frame(Step);
    EXPECT_EQ(Body().Parent(), &second->GetTransform());

    Body().SetParent(&world->GetTransform());
    Body().SetPosition(Vector3(30.0f, 0.3f, 0.0f));
    Body().SetParent(&second->GetTransform());
    Frame(Step);
    // The second boat has to restore the world, not the first boat, as the player's parent, even
    // though it took the player over from there.
    EXPECT_EQ(Body().Parent(), &world->GetTransform());
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
}

TEST_F(Boats, ADestroyMarkerOnTheBoatsEntityPutsThePlayerOffAtOnce) {
    BoatComponent* boat = MakeBoat(Vector3(), true);
    BoatComponent* other = MakeBoat(Vector3(50.0f, 0.0f, 0.0f), true);
    Body().SetPosition(Vector3(0.0f, 0.3f, 0.0f));
    Frame(Step);
    ASSERT_EQ(Body().Parent(), &boat->GetTransform());
    ASSERT_NE(boat->Entity(), nullptr);

    // The marker is an ECS component on one entity. A boat that reacted to markers in general
    // would drop its player here.
    other->Entity()->GetOrCreate<Game::Core::Development::Components::DestroyComponent>();
    EXPECT_EQ(Body().Parent(), &boat->GetTransform());  // another entity's marker
    // No frame runs between this and the check below, so the boat must react to the component
    // being added and not wait for its next step.
    boat->Entity()->GetOrCreate<Game::Core::Development::Components::DestroyComponent>();
    EXPECT_EQ(Body().Parent(), &world->GetTransform());
    Frame(Step);
    EXPECT_TRUE(boat->IsActive());  // nobody stays aboard while the marker is there
}

TEST_F(Boats, ADisabledHullUsesItsBoxSizeForTheBoardingVolume) {
    BoatComponent* boat = MakeBoat(Vector3(3.0f, 0.0f, 4.0f));
    boat->UpdateBounds();
    // An enabled collider gives half the box as extents: 2 × 0.5 × 4 becomes 1 × 0.25 × 2.
    EXPECT_NEAR((boat->NearBounds.extents - Vector3(1.0f, 0.25f, 2.0f)).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR((boat->NearBounds.center - Vector3(3.0f, 0.3f, 4.0f)).Magnitude(), 0.0f, 1e-5f);
    // With the collider off, the box size itself serves as the extents, so the volume is twice as
    // large along each axis. Its centre stays 0.3 above the hull in both cases.
    boat->_boxCollider->SetEnabled(false);
    boat->UpdateBounds();
    EXPECT_NEAR((boat->NearBounds.extents - Vector3(2.0f, 0.5f, 4.0f)).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR((boat->NearBounds.center - Vector3(3.0f, 0.3f, 4.0f)).Magnitude(), 0.0f, 1e-5f);
}

TEST_F(Boats, TheHelmPutsThePlayerOnDeckTipsAndOpensTheMapOnceItsSceneIsLoaded) {
    Engine::SceneManager scenes(*runtime);
    Game::UI::GameUIManager::OnChangeActive().Add([this](std::type_index t) {
        // The event carries the type of the screen that became active. Other screens are not
        // counted.
        if (t == std::type_index(typeid(Game::GlobalMap::GlobalMapUIController))) ++mapOpened;
    });
    Engine::SceneObject::Create("GameScreens")->AddComponent<Game::UI::GameUIManager>();
    BoatComponent* boat = MakeBoat(Vector3(4.0f, 0.0f, 2.0f));
    Frame(Step);  // the boat's first frame gives it its option
    // The test never adds this component; the boat creates it and links it to itself.
    auto* helm = boat->GetComponent<Game::Interaction::GameInteractables::BoatInteraction>();
    ASSERT_NE(helm, nullptr);
    EXPECT_EQ(helm->Entity(), boat);
    EXPECT_EQ(helm->MenuName(), "Use");
    EXPECT_EQ(helm->InteractTime(), 0.0f);

    helm->Use();
    // The helm places the player half a unit above the boat's origin, at the boat's own x and z.
    EXPECT_EQ(controller->GetTransform().Position(), Vector3(4.0f, 0.5f, 2.0f));
    const auto& tips = Game::Tips::TipsManager::Instance()->Queue();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back()->Message, "Tap the screen to move.");
    EXPECT_EQ(tips.back()->ExpirationTime, 3.0f);
    Frames(3, Step);
    EXPECT_EQ(mapOpened, 0);  // the map scene is not there: it waits, it loads nothing

    scenes.AddScene("GlobalMap", [](Engine::Scene&) {});
    // Additive loading keeps the present objects, among them the boat that is waiting and the
    // screens it opens.
    scenes.LoadScene("GlobalMap", Engine::LoadSceneMode::Additive);
    Frames(3, Step);
    // The waiting request is used up by the first opening; the frames after it must not open the
    // map again.
    EXPECT_EQ(mapOpened, 1);
}

}  // namespace

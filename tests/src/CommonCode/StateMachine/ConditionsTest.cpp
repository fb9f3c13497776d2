#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Portable/StateMachine/Conditions/CooldownCondition.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsAttackCooldown.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsDead.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsNear.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsNeighbourExist.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsNotExecuted.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsOnSight.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsRotated.h"
#include "CommonCode/Portable/StateMachine/Conditions/RandomCooldownCondition.h"
#include "CommonCode/Portable/StateMachine/DataProviders/Wrap.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace Portable::StateMachine::Conditions;
using Engine::Vector3;

struct Point : Portable::StateMachine::DataProviders::Wrap<Vector3> {
    ENGINE_SETTINGS_ASSET(Point)
    Vector3 value;
    Vector3 GetData() override { return value; }
};
// A provider that holds no Vector3, used to show that a target of the wrong kind is treated like a
// missing one.
struct Label : Portable::StateMachine::DataProviders::ScriptableData {
    ENGINE_SETTINGS_ASSET(Label)
};

struct Mortal : Engine::Component, IDeathHandler {
    bool dead = false;
    bool IsDead() const override { return dead; }
};
struct Herd : Engine::Component, INeighbourHandler {
    std::vector<Engine::Ref<Engine::Transform>> neighbours;
    const std::vector<Engine::Ref<Engine::Transform>>& Neighbour() const override { return neighbours; }
};

class ConditionsTest : public Testing::EngineFixture {
protected:
    // Sets the game clock directly without running frames, so a test can stand exactly on a
    // boundary.
    void At(double seconds) { runtime->Time().time = seconds; }
    // The component added is a Mortal, although the return type is the base; the static_cast to
    // Mortal in the owner test relies on that.
    Engine::Component* Body(const char* name, Vector3 position) {
        auto* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Mortal>();
    }
    Engine::BoxCollider* Box(const char* name, Vector3 position, Vector3 size, int layer) {
        auto* object = Engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    std::shared_ptr<Point> PointAt(Vector3 position) {
        auto point = std::make_shared<Point>();
        point->value = position;
        return point;
    }
};

TEST_F(ConditionsTest, CooldownsFiredAtTen) {
    auto random = std::make_shared<RandomCooldownCondition>();
    const std::vector<std::shared_ptr<CooldownCondition>> kinds{std::make_shared<CooldownCondition>(), random};
    for (const auto& cooldown : kinds) {
        SCOPED_TRACE(cooldown == random ? "random, no spread" : "plain");
        At(0.5);
        // 0.5 is less than the default delay of 1 second, so a cooldown that has never fired must
        // not count as running since time 0.
        EXPECT_TRUE(cooldown->IsActive());  // before the first firing
        At(10.0);
        cooldown->Invoke();
        // Fired at 10 with a delay of 1, the timer stands at 11. The comparison is strict, so 11.0
        // is still waiting and 11.01 is active.
        const std::pair<double, bool> cases[] = {{10.5, false}, {11.0, false}, {11.01, true}};
        for (auto [time, active] : cases) {
            At(time);
            EXPECT_EQ(cooldown->IsActive(), active) << "at " << time;
        }
        At(20.0);
        cooldown->Invoke();
        // With a scale of 0 the 120 frames leave game time at 20 while the timer stands at 21. A
        // cooldown counting frames or real time would have run out.
        Engine::Time::SetScale(0.0f);
        Frames(120);
        EXPECT_FALSE(cooldown->IsActive()) << "a paused game holds the cooldown";
        // The scale is global and the loop goes round again, so it has to be restored for the next
        // kind.
        Engine::Time::SetScale(1.0f);
    }
}

TEST_F(ConditionsTest, SpreadCooldownAndAttackCooldown) {
    RandomCooldownCondition spread;
    spread.delay = 2.0f;
    spread.SpreadPercents = 0.2f;
    At(10.0);
    // The spread is 20 percent of the delay either way, 0.4 seconds here. A draw of 1 gives 10 + 2
    // + 0.4 = 12.4 and a draw of 0 gives 10 + 2 - 0.4 = 11.6.
    Engine::Random::Script({1.0f, 0.0f});
    spread.Invoke();
    EXPECT_FLOAT_EQ(spread.timer, 12.4f);
    spread.Invoke();
    EXPECT_FLOAT_EQ(spread.timer, 11.6f);

    // This one answers the other way round: not active until fired, active at the moment of
    // firing, and over once its time has passed, which with the default settings is already so at
    // 5.01.
    IsAttackCooldown attack;
    At(0.5);
    EXPECT_FALSE(attack.IsActive());
    At(5.0);
    attack.Invoke();
    EXPECT_TRUE(attack.IsActive());
    At(5.01);
    EXPECT_FALSE(attack.IsActive());

    IsNotExecuted once;
    EXPECT_TRUE(once.IsActive());
    once.Invoke();
    EXPECT_FALSE(once.IsActive());
    // The executed flag belongs to the instance, so a clone of a fresh asset is active although
    // another one has already fired.
    auto other = Engine::SettingsAsset::Clone(std::make_shared<IsNotExecuted>());
    EXPECT_TRUE(other->IsActive());
}

TEST_F(ConditionsTest, OwnerTestsAnswerNotActiveWithoutTheirOwner) {
    auto* mortal = static_cast<Mortal*>(Body("Mortal", {}));
    auto* herd = mortal->Owner()->AddComponent<Herd>();
    auto somewhere = PointAt({0, 0, 0});
    auto near = std::make_shared<IsNear>();
    near->Distance = 5.0f;
    auto sight = std::make_shared<IsOnSight>();
    auto rotated = std::make_shared<IsRotated>();
    auto dead = std::make_shared<IsDead>();
    auto neighbours = std::make_shared<IsNeighbourExist>();

    const std::vector<std::shared_ptr<ScriptableCondition>> all{near, sight, rotated, dead, neighbours};
    // Asked before Initialize, each condition must answer false and not reach for an owner it
    // doesn't have.
    for (const auto& c : all) EXPECT_FALSE(c->IsActive()) << c->Name() << " unbound";

    for (const auto& c : all) c->Initialize(mortal);
    // Bound, without a point provider, then with a provider of another kind.
    EXPECT_FALSE(near->IsActive());
    EXPECT_FALSE(sight->IsActive());
    EXPECT_FALSE(rotated->IsActive());
    near->TargetProvider = sight->TargetProvider = rotated->TargetProvider = std::make_shared<Label>();
    // Wrapped gives null when the provider is not a Vector3 wrapper, so the conditions need to
    // test it before reading a position.
    EXPECT_EQ(near->Wrapped(), nullptr);
    EXPECT_FALSE(near->IsActive() || sight->IsActive() || rotated->IsActive());
    near->TargetProvider = sight->TargetProvider = rotated->TargetProvider = somewhere;
    // Owner and target both sit at the origin. The distance 0 is under 5, and facing counts as met
    // although there is no direction to turn to.
    EXPECT_TRUE(near->IsActive() && sight->IsActive() && rotated->IsActive());

    EXPECT_FALSE(dead->IsActive());
    mortal->dead = true;
    EXPECT_TRUE(dead->IsActive());
    // The owner is the first component bound; the neighbour test reads the same one as a herd.
    EXPECT_FALSE(neighbours->IsActive());
    neighbours->Initialize(herd);
    // The neighbour list is still empty, so the answer stays false; the entry added next is what
    // turns it on.
    EXPECT_FALSE(neighbours->IsActive());
    herd->neighbours.emplace_back(&mortal->GetTransform());
    EXPECT_TRUE(neighbours->IsActive());

    // A destroyed owner reads as none.
    runtime->DestroyImmediate(mortal->Owner());
    // All three were active just before, so only the loss of the owner can have switched them off.
    EXPECT_FALSE(dead->IsActive() || near->IsActive() || neighbours->IsActive());
}

TEST_F(ConditionsTest, NearIsStrict) {
    IsNear near;
    near.Initialize(Body("Self", {0, 0, 0}));
    near.TargetProvider = PointAt({3, 0, 4});
    // The point (3, 0, 4) is exactly 5 away, so a Distance of 5 is not enough and 5.01 is.
    const std::pair<float, bool> cases[] = {{0.0f, false}, {5.0f, false}, {5.01f, true}};
    for (auto [distance, active] : cases) {
        near.Distance = distance;
        EXPECT_EQ(near.IsActive(), active) << "distance " << distance;
    }
    near.TargetProvider = PointAt({0, 0, 0});
    near.Distance = 0.0f;
    // Even at the same spot a Distance of 0 gives false, as 0 < 0 does not hold.
    EXPECT_FALSE(near.IsActive());
}

TEST_F(ConditionsTest, LineOfSight) {
    IsOnSight sight;
    sight.Initialize(Body("Eye", {0, 0, 0}));
    sight.TargetProvider = PointAt({10, 0, 0});
    EXPECT_TRUE(sight.IsActive()) << "empty scene";

    // The target's own collider (around the raised target point) stops the ray at the target.
    Box("Target", {10, 1, 0}, {1.2f, 1.2f, 1.2f}, 9);
    EXPECT_TRUE(sight.IsActive()) << "the target's collider";

    // The wall fills y from -1 to 3 at the halfway point, so it crosses the line of sight whether
    // or not the ray is raised.
    Engine::BoxCollider* wall = Box("Wall", {5, 1, 0}, {0.5f, 4, 4}, 10);
    EXPECT_FALSE(sight.IsActive()) << "a wall on a masked layer";
    wall->Owner()->SetLayer(0);
    EXPECT_TRUE(sight.IsActive()) << "a wall on a layer outside the mask";
    // The mask has one bit per layer, so 1 selects layer 0, where the wall now is.
    sight.Mask = 1;
    EXPECT_FALSE(sight.IsActive()) << "the same wall once its layer is in the mask";
}

TEST_F(ConditionsTest, FacingWithinFiveDegrees) {
    IsRotated rotated;
    Engine::Component* self = Body("Self", {0, 0, 0});
    rotated.Initialize(self);
    rotated.TargetProvider = PointAt({0, 0, 10});
    // In single precision a rotation of exactly 5 degrees measures 4.99997, so the boundary case sits
    // just past it.
    const std::pair<float, bool> cases[] = {{0.0f, true}, {4.9f, true}, {5.01f, false}, {-30.0f, false}};
    // The target lies straight ahead along z, so the yaw is itself the angle to it. The -30 case
    // needs the size of the angle: compared with its sign, -30 would pass as below 5.
    for (auto [yaw, active] : cases) {
        self->GetTransform().SetRotation(Engine::Quaternion::Euler(0, yaw, 0));
        EXPECT_EQ(rotated.IsActive(), active) << "yaw " << yaw;
    }
    // The wanted rotation depends on the direction to the target alone. It is the identity here
    // although the owner is still turned by -30 degrees.
    EXPECT_TRUE(rotated.TargetRotation() == Engine::Quaternion::Identity());
}

}  // namespace

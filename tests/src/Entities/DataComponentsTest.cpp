// The entity data components: the transform's rounding, the health mirrored into the damage
// receiver, the game id read through the entity, the look point, the stat wrapper and the fixed id.
#include <gtest/gtest.h>

#include <memory>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/HungerComponent.h"
#include "Game/Core/ECS/Components/LookPointComponent.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Creatures/SmartAI/StatDecorator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace Game::Core::Development::Components;
using Game::CombatSystem::DamageReceiver;
using Game::Environment::SmartAI::IStat;
using Game::Environment::SmartAI::StatDecorator;
using Patterns::ECS::GameEntity;

namespace {

// Exercises small data components on entities built by Spawn, which puts the requested parts and
// then a GameEntity on one new object; the tests fetch the parts back through the entity. Several
// components lean on a sibling: health goes through DamageReceiver and game ids through
// GameIdComponent, so those tests also remove the sibling and check what remains. Missing siblings
// show up in the fixture's log, which adds up over a test, so the place of each log check among
// the calls matters.
class DataComponents : public Testing::EngineFixture {
protected:
    // An entity on a new object with the given parts, created together.
    template <class... Parts>
    GameEntity* Spawn(const std::string& name) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        (object->AddComponent<Parts>(), ...);
        // The fold above adds the parts from left to right, so the entity goes on last, when its
        // siblings are already on the object.
        return object->AddComponent<GameEntity>();
    }
};

TEST_F(DataComponents, PositionAndRotationRoundDownToHundredthsAndStayPutWhenRoundedAgain) {
    auto* transform = Spawn<TransformComponent>("Deer")->Get<TransformComponent>();
    // Rounding is a floor, not a truncation: 1.239 is 123.9 hundredths and becomes 1.23, while
    // -1.231 is -123.1 hundredths and becomes -1.24, away from zero.
    transform->SetPosition({1.239f, -1.231f, 0.0f});
    EXPECT_FLOAT_EQ(transform->PositionX(), 1.23f);
    EXPECT_FLOAT_EQ(transform->PositionY(), -1.24f);
    EXPECT_FLOAT_EQ(transform->PositionZ(), 0.0f);
    transform->SetRotation({0.705f, -0.001f, 0.0f, 0.7079f});
    // Each rotation part is floored alone and the result is not normalized again: 0.7079 becomes
    // 0.70, and a tiny -0.001 becomes a whole -0.01.
    EXPECT_FLOAT_EQ(transform->RotationX(), 0.70f);
    EXPECT_FLOAT_EQ(transform->RotationY(), -0.01f);
    EXPECT_FLOAT_EQ(transform->RotationW(), 0.70f);
    // The single setters store as given.
    transform->SetPositionX(1.239f);
    EXPECT_FLOAT_EQ(transform->Position().x, 1.239f);

    // A stored value rounded again (as a restore does) never creeps down a hundredth.
    for (int k = -200000; k <= 200000; ++k) {
        // The loop covers -2000.00 to 2000.00. A product such as k * 0.01f can land just under its
        // hundredth, where a plain floor would lose one step per save and restore. Hence the exact
        // comparison of the second pass with the first.
        const float once = TransformComponent::FloorToHundredth(static_cast<float>(k) * 0.01f);
        ASSERT_EQ(TransformComponent::FloorToHundredth(once), once) << k;
    }
}

TEST_F(DataComponents, HealthIsTheReceiversMetricWhileThereIsOneAndKeepsItsOwnValue) {
    GameEntity* entity = Spawn<DamageReceiver, HealthComponent>("Wolf");
    auto* health = entity->Get<HealthComponent>();
    auto* receiver = entity->Get<DamageReceiver>();
    EXPECT_FLOAT_EQ(health->Health(), 50.0f);  // a receiver's first metric: 0..100 at 50
    health->SetHealth(150.0f);
    // The read comes from the receiver, which clamps 150 to its maximum of 100; the component
    // itself still holds the unclamped 150.
    EXPECT_FLOAT_EQ(health->Health(), 100.0f);
    EXPECT_FLOAT_EQ(receiver->MetricHealth(), 100.0f);
    static_cast<IStat*>(health)->SetValue(30.0f);
    EXPECT_FLOAT_EQ(static_cast<IStat*>(health)->Value(), 30.0f);
    // Sets the two values apart again, 150 stored and 100 in the receiver, so the read after the
    // removal shows which one is used.
    health->SetHealth(150.0f);

    // Without the receiver the stored value shows: it was kept at 150.
    entity->RemoveModule(receiver);
    EXPECT_FLOAT_EQ(health->Health(), 150.0f);
    // Reading without a receiver logs nothing. This must be checked before the next SetHealth,
    // since writing without one stores the value but also logs an error.
    EXPECT_EQ(log.Failures(), 0);
    health->SetHealth(20.0f);
    EXPECT_FLOAT_EQ(health->Health(), 20.0f);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "No Damage Receiver But Health : " + entity->ToString()));
}

TEST_F(DataComponents, TheGameIdComesFromTheEntitysIdComponentAndIsMissedLoudly) {
    GameEntity* entity = Spawn<GameIdComponent, HealthComponent, HungerComponent>("Boar");
    entity->Get<GameIdComponent>()->SetHandlerId(41);
    auto* health = entity->Get<HealthComponent>();
    EXPECT_EQ(health->GameId(), 41);
    health->SetGameId(7);  // the id belongs to the id component
    // Asking through a different component shows that the 7 never reached the shared id component.
    EXPECT_EQ(entity->Get<HungerComponent>()->GameId(), 41);

    entity->RemoveModule(entity->Get<GameIdComponent>());
    EXPECT_EQ(health->GameId(), 0);
    // One read gave one message, so another GameId call above this line would change the count.
    EXPECT_EQ(log.Count("GameId Component Missing: Boar"), 1);

    // A component that no entity listed has no id, silently.
    HealthComponent loose;
    EXPECT_EQ(loose.GameId(), 0);
    // The shorter text also matches the Boar message, so a total still at 1 means the loose
    // component added none.
    EXPECT_EQ(log.Count("GameId Component Missing: "), 1);
}

TEST_F(DataComponents, LookPositionIsTheTargetPlusTheOffsetInWorldAxes) {
    auto* look = Spawn<LookPointComponent>("Crab")->Get<LookPointComponent>();
    look->GetTransform().SetPosition({4.0f, 5.0f, 6.0f});
    EXPECT_EQ(look->LookPosition(), Engine::Vector3(4.0f, 5.0f, 6.0f));  // no target: its own object

    Engine::SceneObject* target = Engine::SceneObject::Create("Head");
    target->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // The turn is there to be ignored: if the offset followed the target's 45 degree tilt, the
    // result would no longer be the plain sum 10 + 0, 0 + 2, 0 + 0.
    target->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 45.0f));
    look->Target = &target->GetTransform();
    look->SetLookOffset({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(look->LookPosition(), Engine::Vector3(10.0f, 2.0f, 0.0f));
}

TEST_F(DataComponents, AStatWrapperReadsItsStatAgainstAFixedMaximumAndLetsGoOfADestroyedOne) {
    GameEntity* entity = Spawn<HungerComponent, HealthComponent>("Pet");
    auto* hunger = entity->Get<HungerComponent>();
    hunger->SetHunger(30.0f);
    StatDecorator full(hunger, 20.0f);
    // 30 of 20 gives 1.5, so callers must cope with a share above one.
    EXPECT_FLOAT_EQ(full.Percents(), 1.5f);  // not clamped
    // This constructor takes its maximum from a stat's current value, here 30, and later changes
    // of that stat do not move it. At -6 the share is therefore -6 / 30 = -0.2.
    StatDecorator fromStat(hunger, *hunger);
    hunger->SetHunger(-6.0f);
    EXPECT_FLOAT_EQ(fromStat.MaxValue(), 30.0f);  // read once
    EXPECT_FLOAT_EQ(fromStat.Percents(), -0.2f);
    fromStat.SetValue(15.0f);
    EXPECT_FLOAT_EQ(hunger->Hunger(), 15.0f);

    runtime->DestroyImmediate(entity->Owner());
    // The wrapper outlives its stat here: a read then gives zero and a write does nothing, so
    // holders need not drop it before the entity dies.
    EXPECT_FLOAT_EQ(fromStat.Value(), 0.0f);
    fromStat.SetValue(3.0f);  // nothing to reach
}

TEST_F(DataComponents, TheFixedIdTakesTheInstanceIdOnceAndNamesItselfByScene) {
    auto* fixed = Engine::SceneObject::Create("Totem")->AddComponent<ConstantInstanceID>();
    fixed->SetScene("Camp");
    EXPECT_TRUE(fixed->IsZero());
    // The key is the scene name followed directly by the id, with no separator; a negative id
    // brings its own minus sign, as in Island2-4812.
    EXPECT_EQ(fixed->UniqueKey(), "Camp0");
    fixed->SetScene("");
    fixed->Initialize();
    EXPECT_EQ(fixed->HandlerId(), fixed->Owner()->GetInstanceID());
    EXPECT_TRUE(fixed->IsOverwritten());
    EXPECT_EQ(fixed->Scene(), fixed->Owner()->GetScene()->Name());
    fixed->SetHandlerId(-4812);
    fixed->SetScene("Island2");
    fixed->Initialize();  // set already: kept
    EXPECT_EQ(fixed->UniqueKey(), "Island2-4812");
    // The flag marks an id taken from the instance, so it is down again once an id was set by hand
    // and Initialize kept it.
    EXPECT_FALSE(fixed->IsOverwritten());
}

TEST_F(DataComponents, SmallComponentsHandOverWhatTheyHold) {
    GameEntity* entity = Spawn<RespawnTimerComponent, BalanceHandlerComponent, BehaviourComponent>("Tree");
    auto* timer = entity->Get<RespawnTimerComponent>();
    auto* other = Engine::SceneObject::Create("Old")->AddComponent<RespawnTimerComponent>();
    // The time needs 64 bits: this value is far above the 32-bit limit of about 2.1 billion and
    // would be cut by a narrower field.
    other->SetDestroyTime(123456789012LL);
    timer->Initialize(other);  // bound to another timer: its time comes along
    EXPECT_EQ(timer->DestroyTime(), 123456789012LL);

    auto* handler = entity->Get<BalanceHandlerComponent>();
    handler->SetSourceBalance(std::make_shared<Game::DataBase::Classes::SourceBalance>("Tree"));
    ASSERT_NE(handler->GetBalance<Game::DataBase::Classes::IRespawnBalance>(), nullptr);
    // The lookup goes by type, and a balance that is not of the requested type gives null, so
    // callers have to check the result.
    EXPECT_EQ(handler->GetBalance<Game::DataBase::Classes::AttackData>(), nullptr);

    EXPECT_EQ(entity->Get<BehaviourComponent>()->gameObject(), entity->Owner());
}

}  // namespace

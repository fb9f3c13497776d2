// World entity kinds: the tree over its whole life, objects without design record, the listeners
// across enables, pick-up sources fading out, and who gets the drops.
#include <gtest/gtest.h>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Environment/EnvironmentObject.h"
#include "Systems/TimeManager/TimeManager.h"
#include "WorldScene.h"

using namespace WorldTests;
using Game::CombatSystem::DamageReceiver;
using Game::Drop::DropModule;
using Game::Environment::EnvironmentObject;

namespace {

class EnvironmentObjects : public WorldScene {
protected:
    int processed() const { return static_cast<int>(drops.seen.size()); }
    CombatTests::BusProbe<DropSystem::DropProcessedEvent> drops{Bus()};
};

TEST_F(EnvironmentObjects, ATreeFromItsFirstHitToItsRespawnTimer) {
    const Engine::DateTime noon(2026, 6, 1, 12, 0, 0);
    clock->SetUtc(noon.Ticks());
    auto* tree = Object<EnvironmentObject>("OakTree", 7001, true);
    OneWood(tree);
    ASSERT_EQ(tree->SourceBalance()->MaxHealth(), 100);
    ASSERT_NE(tree->DamageReceiver(), nullptr);
    EXPECT_EQ(tree->DamageReceiver()->Health().MaxValue(), 100.0f);
    ASSERT_NE(tree->RespawnModule(), nullptr);
    EXPECT_TRUE(tree->RespawnModule()->Respawn());

    // Both counters see every hit: the object's own (rests 5, 10, 15) and the drop system's.
    const float rests[] = {5.0f, 10.0f, 15.0f};
    for (int i = 0; i < 3; ++i) {
        Hit(player, tree, 30.0f);
        EXPECT_EQ(tree->SummaryDamage(), rests[i]) << "hit " << i + 1;
        EXPECT_EQ(Wood(), 2 * (i + 1)) << "hit " << i + 1;
    }
    EXPECT_EQ(processed(), 6);
    EXPECT_EQ(tree->DamageReceiver()->MetricHealth(), 10.0f);

    Hit(player, tree, 30.0f);  // fatal: the drop of that hit still goes out
    EXPECT_EQ(Wood(), 8);
    EXPECT_NE(tree->Get<BattleSystem::DeadComponent>(), nullptr);
    EXPECT_NE(tree->Get<DestroyComponent>(), nullptr);

    Engine::Ref<EnvironmentObject> ref(tree);
    Frames(200);  // both fades end; the destroy system removes it
    EXPECT_FALSE(ref) << "destroyed";
    EXPECT_FALSE(Patterns::Pool::SmartPool::HasInstance()) << "never parked in a pool";
    auto timer = Db()->Find<RespawnTimerComponent>(Engine::Sql::SqlValue(7001));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->DestroyTime(), noon.Ticks());
    EXPECT_EQ(Db()->Find<TransformComponent>(Engine::Sql::SqlValue(7001)), nullptr);
    EXPECT_FALSE(log.Has("Null Asset"));
}

TEST_F(EnvironmentObjects, ACreaturesHitsCountButNeverDrop) {
    auto* tree = Object<EnvironmentObject>("OakTree", 7001);
    OneWood(tree);
    GameEntity* wolf = Object("Wolf", 0, false, false);
    Hit(wolf, tree, 30.0f);
    Hit(wolf, tree, 30.0f);
    EXPECT_EQ(tree->SummaryDamage(), 10.0f);
    EXPECT_NEAR(tree->Get<DropPeriodComponent>()->DropProgress, 0.4f, 1e-5f);
    EXPECT_EQ(Wood(), 0);
    EXPECT_EQ(processed(), 0);
}

TEST_F(EnvironmentObjects, ObjectsWithoutDesignRecord) {
    // No design row, no editor record: an empty record named by the id; the template's receiver goes.
    auto* bush = Object<EnvironmentObject, DamageReceiver>("Bush (3)", 0, false, false);
    EXPECT_TRUE(log.Has("[DestroyableObject] Balance Data not found: Bush"));
    ASSERT_NE(bush->SourceBalance(), nullptr);
    EXPECT_EQ(bush->SourceBalance()->SourceName(), "Bush");
    EXPECT_EQ(bush->SourceBalance()->DropPeriod(), -1.0f);
    EXPECT_EQ(bush->SourceBalance()->RespawnTime(), -1.0f);
    Frame();
    EXPECT_EQ(bush->Get<DamageReceiver>(), nullptr);
    EXPECT_EQ(bush->Get<DropModule>(), nullptr);
    EXPECT_EQ(bush->RespawnModule(), nullptr);

    // An editor record with a name is used as it is.
    EnvironmentObject* crate = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        crate = Engine::SceneObject::Create("Crate")->AddComponent<EnvironmentObject>();
        auto record = CombatTests::Balance("Crate", 50);
        record->SetRespawnTime(0.0f);
        crate->_sourceBalance = record;
    }
    EXPECT_EQ(crate->SourceBalance()->MaxHealth(), 50);
    ASSERT_NE(crate->DamageReceiver(), nullptr);
    EXPECT_EQ(crate->DamageReceiver()->Health().MaxValue(), 50.0f);
    ASSERT_NE(crate->RespawnModule(), nullptr);
    EXPECT_FALSE(crate->RespawnModule()->Respawn()) << "time 0: removed for good";
}

TEST_F(EnvironmentObjects, EnablingThreeTimesStillDiesOnce) {
    auto* rock = Object<EnvironmentObject>("Rock", 7002);
    int destroyed = 0;
    rock->OnDestroyHandler.Add([&destroyed] { ++destroyed; });
    for (int i = 0; i < 3; ++i) {
        rock->Owner()->SetActive(false);
        rock->Owner()->SetActive(true);
    }
    Hit(player, rock, 1000.0f);
    EXPECT_EQ(destroyed, 1);
}

// A pick-up source whose drop is processed fades out: marked by the destroy system, it is removed by
// that system; with no destroy system listening it goes back to the pool at the end of its fade.
TEST_F(EnvironmentObjects, APickUpSourceFadesOutAfterItsDrop) {
    for (const bool handled : {true, false}) {
        SCOPED_TRACE(handled ? "with the destroy system" : "without");
        runner->GetSystem<DestroySystem>()->SetEnabled(handled);
        auto* patch = Object<EnvironmentObject>("MushroomPatch", handled ? 7003 : 7004, true);
        OneWood(patch);
        int raised = 0;
        EnvironmentObject::OnDropProcessed().Add(patch, [&raised](GameEntity*) { ++raised; });
        patch->Drop()->AddOrDrop();
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(patch->Get<DestroyComponent>() != nullptr, handled);
        Engine::Ref<EnvironmentObject> ref(patch);
        Frames(200);
        if (handled) {
            EXPECT_FALSE(ref) << "removed by the destroy system";
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(patch->Owner()->ActiveSelf()) << "back in the pool";
            EXPECT_TRUE(Patterns::Pool::SmartPool::HasInstance());
        }
    }
}

}  // namespace

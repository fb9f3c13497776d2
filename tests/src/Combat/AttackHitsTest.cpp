// What a swing does to what it reaches: the weapon trigger and the aim-ray helper hit a receiver once
// per window, a charge multiplies the hit, and the bucket takes water only from a water source.
#include <gtest/gtest.h>

#include <vector>

#include "AttackScene.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/CombatSystem/SimpleBlockModule.h"
#include "Game/Drop/DropModule.h"
#include "engine/physics/BoxCollider.h"

using namespace AttackTests;

namespace {

class AttackHitsTest : public AttackScene {
protected:
    AttackHitsTest() { stamina->refillFactor = 0.0f; }

    int Count(const std::string& item) const {
        int n = 0;
        for (const auto& r : inventory->Records()) n += r->Name() == item ? r->Count() : 0;
        return n;
    }
};

TEST_F(AttackHitsTest, AReceiverInReachIsHitOncePerWindowAndTheWeaponWearsOncePerHit) {
    auto axe = Equip(kStoneAxe);
    ASSERT_NE(attack->VisualController()->WeaponEquipped(), nullptr) << log.Dump();
    const int durability = axe->Durability();
    GameEntity* dummy = Creature("Dummy", 1.0f);
    Listen(dummy);

    FullSwing();  // the trigger touches it and the closing helper ray finds it again
    ASSERT_EQ(received.size(), 1u) << log.Dump();
    EXPECT_EQ(received[0].DamageScores, 15.0f);
    EXPECT_EQ(Health(dummy), 85.0f);
    EXPECT_EQ(Equipped(kStoneAxe)->Durability(), durability - 1);
    EXPECT_EQ(stamina->Stamina().Value(), 92.0f);

    FullSwing();  // a new window hits it again
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(Equipped(kStoneAxe)->Durability(), durability - 2);
}

// The shared hit queries: the player's own receiver is passed over, a single hit needs a weapon.
TEST_F(AttackHitsTest, HitQueriesSkipTheOwnReceiverAndNeedAWeapon) {
    using Engine::Vector3;
    Equip(kStoneAxe);
    const auto row = attack->AttackBalance;  // reach 2
    ASSERT_TRUE(row);
    GameEntity* dummy = Creature("Dummy", 1.6f);
    Frame();
    auto* target = dummy->Get<DamageReceiver>();
    const auto ignore = Engine::QueryTriggerInteraction::Ignore;
    const Engine::Ray behind(Vector3(0, 1, -0.7f), Vector3(0, 0, 1));  // through the player first
    const Engine::Ray ahead(Vector3(0, 1, 0.7f), Vector3(0, 0, 1));
    const auto hits = Engine::Physics::SphereCastAll(behind.origin, 0.2f, behind.direction, row->AttackDistance,
                                                     Engine::Physics::AllLayers, ignore);
    ASSERT_GE(hits.size(), 2u);
    ASSERT_EQ(hits[0].collider->Owner(), player->Owner()) << "the own receiver comes first";

    Engine::RaycastHit hit;
    EXPECT_EQ(attack->GetHittedAll<DamageReceiver>(row.get(), behind, hit, 0.2f, nullptr, ignore), target);
    EXPECT_EQ(hit.collider->Owner(), dummy->Owner());
    EXPECT_EQ(attack->GetHittedAll<DamageReceiver>(
                  row.get(), behind, hit, 0.2f, [](DamageReceiver&) { return false; }, ignore),
              nullptr);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(attack->GetHittedAll<DamageReceiver>(nullptr, behind, hit, 0.2f, nullptr, ignore), nullptr);

    // The nearest hit only: the player himself gives none.
    EXPECT_EQ(attack->GetHitted<DamageReceiver>(row.get(), behind, hit, 0.2f, ignore), nullptr);
    EXPECT_EQ(attack->GetHitted<DamageReceiver>(row.get(), ahead, hit, 0.2f, ignore), target);
    attack->SetWeapon(nullptr);
    EXPECT_EQ(attack->GetHitted<DamageReceiver>(row.get(), ahead, hit, 0.2f, ignore), nullptr);
    EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(AttackHitsTest, AChargeOfMoreThanASecondMultipliesTheFirstHit) {
    struct Case {
        float hold;
        float damage, staminaDamage, staminaLeft;
    };
    // Stone axe: damage 15, stamina damage 10, stamina cost 8 (paid again by a charged hit).
    for (const Case c : {Case{1.3f, 22.5f, 30.0f, 84.0f}, Case{0.8f, 15.0f, 10.0f, 92.0f}}) {
        SCOPED_TRACE(c.hold);
        stamina->Stamina().SetValue(100.0f);
        received.clear();
        Equip(kStoneAxe);
        GameEntity* dummy = Creature("Dummy", 1.0f);
        Listen(dummy);
        FullSwing(c.hold);
        ASSERT_EQ(received.size(), 1u) << log.Dump();
        EXPECT_FLOAT_EQ(received[0].DamageScores, c.damage);
        EXPECT_FLOAT_EQ(received[0].StaminaDamage, c.staminaDamage);
        EXPECT_FLOAT_EQ(stamina->Stamina().Value(), c.staminaLeft);
        runtime->DestroyImmediate(dummy->Owner());
        equip->Unequip(Equipped(kStoneAxe));
    }
}

TEST_F(AttackHitsTest, TheBucketTakesWaterOnlyFromAWaterSource) {
    auto bucket = Equip(kWoodenBucket);
    const int durability = bucket->Durability();
    FullSwing();  // nothing ahead
    EXPECT_TRUE(log.Has("drop not found"));

    Game::Drop::DropModule* berries = Source("BerryBush", 1.0f);
    FullSwing();
    EXPECT_EQ(inventory->Records().size(), 0u) << "not a water source";
    EXPECT_EQ(Equipped(kWoodenBucket)->Durability(), durability);
    runtime->DestroyImmediate(berries->Owner());

    Source("Pond", 1.0f);
    FullSwing();
    EXPECT_EQ(Count("DirtyWater"), 1);
    EXPECT_EQ(Equipped(kWoodenBucket)->Durability(), durability - 1);
    EXPECT_EQ(stamina->Stamina().Value(), 100.0f) << "the bucket draws no stamina";
}

}  // namespace

namespace {

TEST_F(AttackHitsTest, ABowShotUsesOneArrowAndHitsWithTheBowsAndTheArrowsRows) {
    auto bow = Equip(kWoodenBow);
    const int durability = bow->Durability();
    Equip(kWoodenArrow, 5);
    GameEntity* dummy = Creature("Dummy", 6.0f);
    Listen(dummy);

    Swing();
    ASSERT_EQ(Current(), Manager()._bow);
    EXPECT_TRUE(animator->GetBool("IsAttackPaused"));
    Engine::Ref<Game::RigidbodyShellBehaviour> arrow;
    for (int i = 0; i < 60 && !arrow; ++i) {
        Release();
        arrow = Manager()._bow->SpawnedShell();
    }
    ASSERT_TRUE(arrow) << "nocked when the window opens\n" << log.Dump();
    EXPECT_TRUE(arrow->Rigidbody->IsKinematic()) << "held";
    attack->Attack();  // the next request ends the aim
    Frame();
    EXPECT_FALSE(animator->GetBool("IsAttackPaused"));

    for (int i = 0; i < 120 && received.empty(); ++i) Frame();
    ASSERT_EQ(received.size(), 1u) << log.Dump();
    // Wooden bow: damage 6, pierce 30; wooden arrow: damage 4, pierce 20.
    EXPECT_FLOAT_EQ(received[0].DamageScores, 10.0f);
    EXPECT_FLOAT_EQ(received[0].Pierce, 50.0f);
    EXPECT_EQ(Equipped(kWoodenArrow)->Count(), 4);
    EXPECT_EQ(Equipped(kWoodenBow)->Durability(), durability - 1);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->Rigidbody->IsKinematic()) << "parked in the target";
    EXPECT_EQ(arrow->GetTransform().Parent(), &dummy->GetTransform());
    EXPECT_EQ(stamina->Stamina().Value(), 100.0f) << "a shot draws no stamina";

    Frames(60 * 61);  // back to the pool after a minute
    EXPECT_FALSE(arrow->Owner()->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(AttackHitsTest, ABlockedSwingDrawsTheTargetsStaminaOnce) {
    Equip(kStoneAxe);
    GameEntity* guard = Creature("Guard", 1.0f);
    guard->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 180, 0));  // facing the player
    auto* guardStamina = guard->Owner()->AddComponent<Game::Character::Humanoid::StaminaModule>();
    guardStamina->refillFactor = 0.0f;
    auto* receiver = guard->Get<DamageReceiver>();
    receiver->SetBlock(std::make_shared<Game::CombatSystem::SimpleBlockModule>(receiver, guardStamina));
    receiver->Block().SetIsActive(true);
    int blocked = 0;
    receiver->Block().OnBlock().Add([&](const Game::DataBase::Classes::AttackData&) { ++blocked; });

    FullSwing();  // the trigger and the closing ray both reach it: one hit
    EXPECT_EQ(blocked, 1);
    EXPECT_EQ(guardStamina->Stamina().Value(), 90.0f) << "the axe's stamina damage 10, drawn once";
    EXPECT_EQ(Health(guard), 100.0f);
}

}  // namespace

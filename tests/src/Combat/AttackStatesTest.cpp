// The weapon states over a player as the game builds it: a charged swing with two receivers, hits
// that must do nothing, the bow's aim and shots (stacks running out, arrows in trees), receivers and
// shells destroyed meanwhile, the torch's wear over time and a fishing cast.
#include <gtest/gtest.h>

#include "AttackScene.h"
#include "Game/Character/Player/Attack/States/AttackFishingState.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Fishing/FishingManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace AttackTests;
using Engine::Vector3;

namespace {

class AttackStatesTest : public AttackScene {
protected:
    AttackStatesTest() { stamina->refillFactor = 0.0f; }

    Game::Character::PlayerAttack::RangeAttackState& Bow() const { return *Manager()._bow; }
    // One bow attack until its arrow is nocked (the window opened); the arrow, none when none came.
    Game::RigidbodyShellBehaviour* Nock() {
        Swing();
        for (int i = 0; i < 60 && !Bow().SpawnedShell(); ++i) Release();
        return Bow().SpawnedShell();
    }
    // One bow attack until its arrow is thrown; the arrow.
    Engine::Ref<Game::RigidbodyShellBehaviour> Shoot() {
        Engine::Ref<Game::RigidbodyShellBehaviour> arrow = Nock();
        EXPECT_TRUE(arrow) << log.Dump();
        attack->Attack();
        for (int i = 0; i < 60 && arrow && arrow->Rigidbody->IsKinematic(); ++i) Frame();
        return arrow;
    }
    // Errors and exceptions, but for the entity systems' note on test entities without a persistent id.
    int Failures() const {
        return log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Exception) -
               log.Count(Engine::LogLevel::Error, "GameId Component Missing");
    }
    void MoveTo(GameEntity* e, Vector3 at) {
        e->GetTransform().SetPosition(at);
        Frame();
    }
};

TEST_F(AttackStatesTest, AChargedSwingChargesItsFirstHitOnlyAndCostsTheStaminaTwice) {
    Equip(kStoneAxe);                             // damage 15, stamina damage 10, stamina cost 8
    GameEntity* ahead = Creature("Ahead", 1.6f);  // in the blade's reach and on the aim ray
    GameEntity* side = Creature("Side", -8.0f);   // walks into the blade after the charge
    std::vector<std::pair<std::string, Game::DataBase::Classes::AttackData>> hits;
    for (GameEntity* e : {ahead, side})
        e->Get<DamageReceiver>()->OnDamageReceived.Add(
            [&hits, e](const Game::DataBase::Classes::AttackData& a, Engine::Transform*) {
                hits.emplace_back(e->Owner()->Name(), a);
            });

    Swing();
    const auto& charge = *Manager()._melee->PauseState();
    for (int i = 0; i < 200 && charge.PauseDuration() < 1.2f; ++i) Swing();
    ASSERT_NEAR(charge.PauseDuration(), 1.2f, 0.02f);
    EXPECT_TRUE(hits.empty()) << "contacts while charging do nothing";
    Release();
    MoveTo(side, Vector3(0.75f, 0.0f, 1.0f));  // beside the aim ray, inside the blade's trigger
    ASSERT_TRUE(UntilSwingEnds());

    ASSERT_EQ(hits.size(), 2u) << log.Dump();
    EXPECT_EQ(hits[0].first, "Side");
    EXPECT_FLOAT_EQ(hits[0].second.DamageScores, 22.5f);
    EXPECT_FLOAT_EQ(hits[0].second.StaminaDamage, 30.0f);
    EXPECT_EQ(hits[1].first, "Ahead") << "the closing helper ray";
    EXPECT_FLOAT_EQ(hits[1].second.DamageScores, 15.0f);
    EXPECT_FLOAT_EQ(hits[1].second.StaminaDamage, 10.0f);
    EXPECT_FLOAT_EQ(stamina->Stamina().Value(), 100.0f - 8.0f - 8.0f);
}

TEST_F(AttackStatesTest, TheOwnColliderAndAContactWithoutAColliderHitNothing) {
    auto axe = Equip(kStoneAxe);
    const int durability = axe->Durability();
    Swing();
    auto& melee = *Manager()._melee;
    ASSERT_EQ(Current(), Manager()._melee);
    melee.OnAttackColliderEnter({player->Owner()->GetComponent<Engine::CapsuleCollider>(), nullptr});
    EXPECT_TRUE(melee.DamageTargets().empty());
    melee.OnAttackColliderEnter({});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "OnAttackColliderEnter.  Not collider"));
    ASSERT_TRUE(UntilSwingEnds());
    EXPECT_EQ(player->DamageReceiver()->MetricHealth(), 100.0f);
    EXPECT_EQ(Equipped(kStoneAxe)->Durability(), durability);
}

TEST_F(AttackStatesTest, WithoutAStaminaModuleNoSwingStarts) {
    Equip(kStoneAxe);
    runtime->DestroyImmediate(stamina);
    Swing();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(animator->IsTriggerPending(AttacksManager::AttackTrigger));
}

TEST_F(AttackStatesTest, AReceiverDestroyedInTheWindowReadsEmpty) {
    Equip(kStoneAxe);
    GameEntity* dummy = Creature("Dummy", 1.0f);
    Listen(dummy);
    Swing();
    for (int i = 0; i < 60 && received.empty(); ++i) Release();
    ASSERT_EQ(received.size(), 1u);
    runtime->DestroyImmediate(dummy->Owner());
    const auto& targets = Manager()._melee->DamageTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_FALSE(targets[0]);
    ASSERT_TRUE(UntilSwingEnds());
    EXPECT_EQ(Failures(), 0) << log.Dump();
}

TEST_F(AttackStatesTest, TheAimArcsToTheAimedPointWithinReachAndFollowsTheArrowBeyond) {
    Equip(kWoodenBow);  // reach 30
    Equip(kWoodenArrow, 5);
    Bow().SpawnShell();
    Game::RigidbodyShellBehaviour* arrow = Bow().SpawnedShell();
    ASSERT_NE(arrow, nullptr) << log.Dump();
    const Vector3 along = arrow->GetTransform().Rotation() * arrow->LaunchImpulse;
    const float speed = arrow->LaunchImpulse.Magnitude();

    EXPECT_EQ(Bow().CalculateVelocity(*arrow), along) << "nothing ahead";
    GameEntity* far = Creature("Far", 40.0f);
    Frame();
    EXPECT_EQ(Bow().CalculateVelocity(*arrow), along) << "beyond the reach";
    runtime->DestroyImmediate(far->Owner());

    Creature("Near", 12.0f);
    Frame();
    Engine::RaycastHit aimed;
    ASSERT_TRUE(attack->GetHittedAll<DamageReceiver>(attack->AttackBalance.get(), attack->AimRay(), aimed, 0.3f,
                                                     nullptr, Engine::QueryTriggerInteraction::Ignore));
    const Vector3 v = Bow().CalculateVelocity(*arrow);
    // The ballistic arc from the arrow through the aimed point, flown at the launch speed.
    const Vector3 from = arrow->GetTransform().Position();
    const float t = Vector3::Distance(aimed.point, from) / speed;
    const Vector3 at = from + v * t + Engine::Physics::Gravity() * (0.5f * t * t);
    EXPECT_NEAR(Vector3::Distance(at, aimed.point), 0.0f, 1e-3f);
    EXPECT_GT(v.y, along.y) << "aimed above the point against gravity";
}

// The last arrow of a stack: the next like stack is equipped at once; the landing hit uses the
// supply equipped then (the bow's row alone when no arrows are left).
TEST_F(AttackStatesTest, TheLastArrowOfAStackBringsTheNextAndTheLandingUsesTheSupplyThen) {
    Equip(kWoodenBow);
    struct Case {
        int spare;
        float damage;
    };
    for (const Case c : {Case{0, 6.0f}, Case{3, 10.0f}}) {
        SCOPED_TRACE(c.spare);
        received.clear();
        Equip(kWoodenArrow, 1);
        if (c.spare) {
            ASSERT_EQ(inventory->Add(ItemRecord::Builder::CreateRecord(kWoodenArrow, c.spare)), nullptr);
        }
        GameEntity* dummy = Creature("Dummy", 6.0f);
        Listen(dummy);
        Shoot();
        EXPECT_EQ(Owned(kWoodenArrow), c.spare) << "one arrow used";
        auto equipped = Equipped(kWoodenArrow);
        EXPECT_EQ(equipped ? equipped->Count() : 0, c.spare) << "the spare stack equipped at once";
        for (int i = 0; i < 120 && received.empty(); ++i) Frame();
        ASSERT_EQ(received.size(), 1u) << log.Dump();
        EXPECT_FLOAT_EQ(received[0].DamageScores, c.damage);
        ASSERT_TRUE(UntilSwingEnds());
        runtime->DestroyImmediate(dummy->Owner());
    }
}

// A supply without an attack row of its own: the arrow still sticks, but it deals nothing.
TEST_F(AttackStatesTest, AnArrowWithoutARowSticksAndDealsNoDamage) {
    using Game::DataBase::Classes::AttackBalance;
    Equip(kWoodenBow);
    Equip(kWoodenArrow, 2);
    GameEntity* dummy = Creature("Dummy", 6.0f);
    Listen(dummy);
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    auto rows = db->Table<AttackBalance>();
    ASSERT_TRUE(rows);
    std::erase_if(*rows, [](const auto& row) { return row->AttackSource == "WoodenArrow"; });

    Engine::Ref<Game::RigidbodyShellBehaviour> arrow = Shoot();
    for (int i = 0; i < 120 && arrow && !arrow->Rigidbody->IsKinematic(); ++i) Frame();
    db->DeleteCache<AttackBalance>();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->GetTransform().Parent(), &dummy->GetTransform()) << "stuck";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "No Supply Balance WoodenArrow"));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Health(dummy), 100.0f);
}

TEST_F(AttackStatesTest, AnArrowInATreeIsPickedUpOnceAndGoesBackToThePoolAfterAMinute) {
    Equip(kWoodenBow);
    Equip(kWoodenArrow, 2);
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* tree = Engine::SceneObject::Create("Tree");
        tree->GetTransform().SetPosition(Vector3(0, 1, 6));
        tree->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(2, 4, 1));
    }
    Frame();
    Engine::Ref<Game::RigidbodyShellBehaviour> arrow = Shoot();
    for (int i = 0; i < 120 && arrow && !arrow->Rigidbody->IsKinematic(); ++i) Frame();
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->Rigidbody->IsKinematic()) << "landed\n" << log.Dump();
    EXPECT_EQ(Owned(kWoodenArrow), 1);

    auto* pickup = arrow->Owner()->GetComponent<Game::Drop::DropInteraction>();
    ASSERT_NE(pickup, nullptr);
    ASSERT_TRUE(pickup->IsActive());
    pickup->Use();
    EXPECT_EQ(Owned(kWoodenArrow), 2) << "the arrow back";
    EXPECT_FALSE(pickup->IsActive()) << "once only";

    Frames(60 * 61);
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->Owner()->ActiveSelf()) << "back in the pool";
}

TEST_F(AttackStatesTest, AnArrowStuckInATargetDestroyedBeforeItsReturnIsSimplyGone) {
    Equip(kWoodenBow);
    Equip(kWoodenArrow, 3);
    GameEntity* dummy = Creature("Dummy", 6.0f);
    Listen(dummy);
    Engine::Ref<Game::RigidbodyShellBehaviour> arrow = Shoot();
    for (int i = 0; i < 120 && received.empty(); ++i) Frame();
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(arrow);
    ASSERT_EQ(arrow->GetTransform().Parent(), &dummy->GetTransform());
    runtime->DestroyImmediate(dummy->Owner());
    EXPECT_FALSE(arrow) << "went with its target";
    ASSERT_TRUE(UntilSwingEnds());
    Frames(60 * 61);
    EXPECT_EQ(Failures(), 0) << log.Dump();
    EXPECT_NE(Nock(), nullptr) << "the pool hands out a fresh arrow";
}

// A bow model with its own effects: without a spawn point of the state's own the arrow is nocked at the
// model's, and the shot flashes the muzzle for a moment.
TEST_F(AttackStatesTest, TheShotFlashesTheMuzzleAndNocksAtTheModelsSpawnPointWithoutItsOwn) {
    Engine::SceneObject* model = templates->Get("WoodenBow");
    ASSERT_NE(model, nullptr);
    {
        auto* effects = model->AddComponent<Game::Character::PlayerAttack::WeaponObject>();
        effects->go = Engine::CreateChild(*model, "Flash");
        effects->go->SetActive(false);
        effects->ShellSpawnDot = &Engine::CreateChild(*model, "ShellSpawnDot")->GetTransform();
    }
    Bow()._shellSpawnDot = nullptr;
    Equip(kWoodenBow);
    Equip(kWoodenArrow, 3);
    auto* effects = attack->VisualController()->WeaponObject();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(effects->ShellSpawnDot.Get(), nullptr);
    ASSERT_NE(effects->ShellSpawnDot->Owner(), model->GetTransform().Find("ShellSpawnDot")->Owner());

    Engine::Ref<Game::RigidbodyShellBehaviour> arrow = Nock();
    ASSERT_TRUE(arrow) << log.Dump();
    EXPECT_EQ(arrow->GetTransform().Parent(), effects->ShellSpawnDot.Get());
    EXPECT_FALSE(effects->go->ActiveSelf());
    attack->Attack();
    for (int i = 0; i < 60 && arrow->Rigidbody->IsKinematic(); ++i) Frame();
    ASSERT_FALSE(arrow->Rigidbody->IsKinematic());
    EXPECT_TRUE(effects->go->ActiveSelf()) << "the flash of the shot";
    Frames(6);
    EXPECT_FALSE(effects->go->ActiveSelf());
}

// No shot without an arrow used: arrows taken off while aiming, or an arrow whose use the slot refuses.
// Nothing is thrown (a free arrow could be picked up as an item), the bow does not wear and the nocked
// arrow goes back to the pool.
TEST_F(AttackStatesTest, NoArrowUsedMeansNoShot) {
    auto bow = Equip(kWoodenBow);
    const int durability = bow->Durability();
    Equip(kWoodenArrow, 4);
    Db()->Connection()->Execute("create table FailControl (Active integer)");
    Db()->Connection()->Execute("insert into FailControl values (0)");
    FailUpdatesWhen("(select Active from FailControl) = 1 and OLD.HandlerId = 1");
    struct Case {
        const char* what;
        bool takeOff;
    };
    for (const Case c : {Case{"taken off while aiming", true}, Case{"use refused", false}}) {
        SCOPED_TRACE(c.what);
        Engine::Ref<Game::RigidbodyShellBehaviour> arrow = Nock();
        ASSERT_TRUE(arrow);
        if (c.takeOff)
            equip->Unequip(Equipped(kWoodenArrow));
        else
            Db()->Connection()->Execute("update FailControl set Active = 1");
        attack->Attack();
        ASSERT_TRUE(UntilSwingEnds());
        Db()->Connection()->Execute("update FailControl set Active = 0");
        EXPECT_EQ(Owned(kWoodenArrow), 4);
        EXPECT_EQ(Equipped(kWoodenBow)->Durability(), durability);
        ASSERT_TRUE(arrow);
        EXPECT_FALSE(arrow->Owner()->ActiveSelf()) << "back in the pool, not thrown";
        EXPECT_EQ(Bow().SpawnedShell(), nullptr);
        // Armed again for the next case.
        if (c.takeOff)
            equip->TryEquip(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kWoodenArrow; }));
    }
}

// A torch attack of 2.5 s with one hit: 1 at its first frame, 1 after each further second, 1 for the hit.
TEST_F(AttackStatesTest, TheTorchWearsEverySecondWhileItsAttackRunsAndOncePerHit) {
    auto torch = Equip(kWoodenTorch);
    const int durability = torch->Durability();
    GameEntity* dummy = Creature("Dummy", 1.0f);
    Listen(dummy);
    const float start = Engine::Time::GameTime();
    Swing();
    EXPECT_EQ(Equipped(kWoodenTorch)->Durability(), durability - 1) << "the first frame";
    for (int i = 0; i < 60 && received.empty(); ++i) Release();
    ASSERT_EQ(received.size(), 1u) << log.Dump();
    animator->SetFloat("AttackSpeedModifier", 0.0f);  // the swing holds
    while (Engine::Time::GameTime() - start < 2.1f) Frame();
    animator->SetFloat("AttackSpeedModifier", 1.0f);
    ASSERT_TRUE(UntilSwingEnds());
    Frame();
    const float lasted = Engine::Time::GameTime() - start;
    ASSERT_GT(lasted, 2.1f);
    ASSERT_LT(lasted, 3.0f);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Equipped(kWoodenTorch)->Durability(), durability - 4);
}

TEST_F(AttackStatesTest, ACorkOnAWaterSourceStartsFishingAndABreakEndsTheCast) {
    auto* fishing = Engine::SceneObject::Create("Fishing")->AddComponent<Game::Fishing::FishingManager>();
    auto rod = Equip(kFishingRod);
    const int durability = rod->Durability();
    Equip(kWorm, 5);
    Game::Drop::DropModule* pond = Source("Pond", 10.0f, Vector3(20, 1, 20), false);
    pond->Owner()->SetLayer(4);
    Frame();
    auto& cast = *Manager()._attackFishing;

    Swing();
    ASSERT_EQ(Current(), Manager()._attackFishing);
    Engine::Ref<Game::RigidbodyShellBehaviour> cork = cast.SpawnedShell();
    ASSERT_TRUE(cork) << log.Dump();
    for (int i = 0; i < 60 && cork->Rigidbody->IsKinematic(); ++i) Release();
    ASSERT_FALSE(cork->Rigidbody->IsKinematic()) << "cast when the window opens";
    Frame();
    // A second notification throws it again from where it is.
    const Vector3 from = cork->GetTransform().Position();
    cast.ProcessAttackActive(false, 0);
    EXPECT_EQ(cork->GetTransform().Position(), from);
    EXPECT_NEAR(
        Vector3::Distance(cork->Rigidbody->Velocity(), cork->GetTransform().TransformDirection(cork->LaunchImpulse)),
        0.0f, 1e-4f);

    for (int i = 0; i < 600 && !cast.WaterFound; ++i) Frame();
    ASSERT_EQ(cast.WaterFound.Get(), pond) << log.Dump();
    EXPECT_TRUE(log.Has("ProcessThrow Pond"));
    EXPECT_TRUE(fishing->IsActive());
    EXPECT_EQ(Equipped(kFishingRod)->Durability(), durability - 1);
    EXPECT_EQ(Owned(kWorm), 5) << "a cast uses no bait";
    Frames(5);
    EXPECT_EQ(Current(), Manager()._attackFishing) << "kept while fishing runs";

    fishing->Break();
    ASSERT_TRUE(cork);
    EXPECT_FALSE(cork->Owner()->ActiveSelf()) << "the cork is back in the pool";
    Frame();
    EXPECT_EQ(Current(), nullptr);
}

}  // namespace

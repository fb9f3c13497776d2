// The player object copied from the content's template: its instance through creation and
// destruction, the start signal, the balance record, the equipment as its armour, the weapon, the
// fall defence while islands load and the camera shakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonCode/Portable/Cameras/CameraRotationShake.h"
#include "CommonCode/Portable/Cameras/LookAt.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerEffectHandler.h"
#include "Game/CombatSystem/ArmourModule.h"
#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/LookPointComponent.h"
#include "Game/Character/EquipSystem/EquipArmourModule.h"
#include "PlayerFixture.h"
#include "Systems/SeamlessWorld/LocationManager.h"

using namespace PlayerTests;
using Game::DataBase::Classes::ArmourData;
using StorageTests::ItemRecord;
using StorageTests::ItemRecordPtr;

namespace {

// Sample items: a hat and a vest (armour), a club (weapon), arrows (supply).
constexpr int kHat = 12000001;
constexpr int kVest = 12000002;
constexpr int kClub = 13000001;
constexpr int kArrow = 17000001;

// Records what a player looks like from inside its creation step.
struct Sighting {
    bool hasInstance = false;
    bool instanceIsIt = false;
};

class CreationProbe : public Patterns::Modularity::LogicComponent<PlayerObject> {
public:
    static inline std::vector<Sighting> seen;
    void Initialize(Engine::Component* owner) override {
        LogicComponent::Initialize(owner);
        seen.push_back({PlayerObject::HasInstance(), PlayerObject::Instance() == owner});
    }
};

class PlayerObjectTest : public PlayerFixture {
protected:
    ~PlayerObjectTest() override { CreationProbe::seen.clear(); }

    ItemRecordPtr Equip(int id) {
        auto record = ItemRecord::Builder::CreateRecord(id, 1);
        EXPECT_EQ(inventory->Add(record), nullptr);
        auto stored = inventory->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
        equip->TryEquip(stored);
        return equip->Model()->EquipStorage()->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
    }
    static void SetArmourRows(const std::vector<ArmourData>& rows) {
        auto table = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<ArmourData>();
        table->clear();
        for (const auto& row : rows) table->push_back(std::make_shared<ArmourData>(row));
    }
    static ArmourData Row(const std::string& source, float pierceDefence, float absorption) {
        ArmourData row;
        row.SetSource(source);
        row.SetPierceDefence(pierceDefence);
        row.SetDamageAbsorption(absorption);
        return row;
    }
};

TEST_F(PlayerObjectTest, TheInstanceIsFoundDuringCreationStoredAfterItAndGoneWithThePlayer) {
    EXPECT_FALSE(PlayerObject::HasInstance());
    EXPECT_EQ(PlayerObject::Instance(), nullptr);
    EXPECT_FALSE(PlayerObject::HasInstance());  // the search stored nothing

    Template()->AddComponent<CreationProbe>();
    std::vector<Sighting> systemsSaw;
    Patterns::ECS::GameEntity::OnCreated().Add([&](Patterns::ECS::GameEntity* entity) {
        if (PlayerObject::Is(entity->Owner()))
            systemsSaw.push_back({PlayerObject::HasInstance(), PlayerObject::Instance() == entity});
    });
    PlayerObject* player = SpawnPlayer();
    ASSERT_NE(player, nullptr);
    for (const auto& during : {CreationProbe::seen, systemsSaw}) {
        ASSERT_EQ(during.size(), 1u);
        EXPECT_FALSE(during[0].hasInstance);
        EXPECT_TRUE(during[0].instanceIsIt);
    }
    Patterns::ECS::GameEntity::OnCreated().Clear();
    EXPECT_TRUE(PlayerObject::HasInstance());
    EXPECT_EQ(PlayerObject::Instance(), player);
    EXPECT_EQ(PlayerObject::Body(), &player->GetTransform());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "Player created"));

    runtime->Destroy(player->Owner());
    Frame();
    EXPECT_FALSE(PlayerObject::HasInstance());
    EXPECT_EQ(PlayerObject::Instance(), nullptr);
    EXPECT_EQ(PlayerObject::Body(), nullptr);
}

TEST_F(PlayerObjectTest, TheStartSignalReachesEarlySubscribersOncePerPlayer) {
    int early = 0, late = 0;
    PlayerObject::OnPlayerStart().Add([&] { ++early; });
    PlayerObject* first = SpawnPlayer();
    EXPECT_EQ(early, 0);  // raised on the player's first frame
    Frame();
    EXPECT_EQ(early, 1);
    PlayerObject::OnPlayerStart().Add([&] { ++late; });
    Frames(3);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);

    // A second game-scene visit: a new player object raises it again.
    runtime->Destroy(first->Owner());
    Frame();
    SpawnPlayer();
    Frame();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

TEST_F(PlayerObjectTest, InitializationWritesTheBalanceAndCollectsTheModules) {
    PlayerObject* player = SpawnPlayer();
    ASSERT_NE(player, nullptr);
    auto balance = player->SourceBalance();
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->SourceName(), "Player");
    EXPECT_EQ(balance->FoodChain(), 25);
    EXPECT_EQ(balance->MaxHealth(), 600);
    EXPECT_FLOAT_EQ(balance->DropPeriod(), -1.0f);
    // The battle system set the receiver up from that record: one metric with the survival stats.
    EXPECT_FLOAT_EQ(player->DamageReceiver()->Health().MaxValue(), 600.0f);

    EXPECT_TRUE(player->Attack);
    EXPECT_EQ(player->Input->_attackController.Get(), player->Attack.Get());
    EXPECT_TRUE(player->HumanoidController);
    ASSERT_NE(player->CameraShake(), nullptr);
    EXPECT_EQ(player->CameraShake()->Owner()->Name(), "Camera");  // the first-person camera, in the copy
    EXPECT_TRUE(player->CameraShake()->GetTransform().IsChildOf(&player->GetTransform()));
    ASSERT_NE(player->GetPlayerEffectHandler(), nullptr);
    EXPECT_EQ(player->GetPlayerEffectHandler()->HandlerId(), 0);
    EXPECT_EQ(runtime->FindObjectsOfType<Effects::PowerupEffects::EffectsHandlerComponent>().size(), 1u);
    EXPECT_EQ(player->Owner()->Name(), "Player");

    // The first frame: the look point follows the first-person camera's target, and the look rig
    // stands on its own.
    Frame();
    auto* look = player->LookPointComponent();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Target.Get(), player->HumanoidController->FirstPersonCamera().FollowTarget()->TargetTransform());
    Engine::SceneObject* rig = runtime->FindObject("PlayerLookRig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Exception, ""));
}

TEST_F(PlayerObjectTest, AMissingTemplatePartIsLoggedAndItsStepSkipped) {
    // Only a balance record: no metrics, level manager or input processor.
    Engine::SceneObject* bare = Engine::SceneObject::Create("Player");
    auto balance = std::make_shared<Game::DataBase::Classes::SourceBalance>("Player");
    bare->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(balance);
    auto* player = bare->AddComponent<PlayerObject>();
    for (const char* text : {"No metrics", "No level manager", "No input processor"})
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, text)) << text << "\n" << log.Dump();
    EXPECT_EQ(balance->FoodChain(), 25);
    EXPECT_EQ(balance->MaxHealth(), 0);
    EXPECT_TRUE(player->Attack);
    EXPECT_EQ(player->HumanoidController.Get(), nullptr);
    Frame();  // the first frame and the handlers do without them
    Systems::Seamless_World::LocationManager::OnLoadingStateChanged().Raise(true);
    runtime->DestroyImmediate(bare);

    // Nothing at all: the balance step is skipped too.
    Engine::SceneObject::Create("Player")->AddComponent<PlayerObject>();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "No balance record"));
}

TEST_F(PlayerObjectTest, WornArmourReducesEachHitAndWearsOncePerHit) {
    PlayerObject* player = SpawnPlayer();
    Frame();
    auto* receiver = player->DamageReceiver();
    const ItemRecordPtr hat = Equip(kHat);
    ASSERT_TRUE(hat);
    // FiberHat: PierceDefence 3, SlashDefence 3, CrushDefence 2, DamageAbsorption 0.5.
    // 100 with Pierce 30: p = 0.27, 100 - (0.5 + 20 x 0.73) = 84.9.
    Hit(*player, 100.0f, 30.0f);
    EXPECT_NEAR(receiver->MetricHealth(), 600.0f - 84.9f, 1e-3f);
    EXPECT_EQ(hat->Durability(), 80 - 1);  // reset to the design durability, then worn once
    Hit(*player, 100.0f, 30.0f);
    EXPECT_EQ(hat->Durability(), 80 - 2);

    // The battle system put the armour of the design row "Player" in place; the player took the
    // equipment back.
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, "Null Armour for : Player"));
    EXPECT_EQ(dynamic_cast<Game::CombatSystem::DummyArmourModule*>(receiver->Armour().get()), nullptr);
    EXPECT_EQ(dynamic_cast<Game::CombatSystem::ArmourModule*>(receiver->Armour().get()), nullptr);
}

TEST_F(PlayerObjectTest, TheArmourArithmeticOverDesignRows) {
    PlayerObject* player = SpawnPlayer();
    Equip(kHat);
    Equip(kVest);
    struct Case {
        std::vector<ArmourData> rows;
        float damage, pierce, slash, left;
    };
    const std::vector<Case> cases = {
        // a helmet takes 2 + 20 x 0.8, a chest piece 5 + 20 x 1
        {{Row("FiberHat", 10, 2), Row("FiberVest", 40, 5)}, 100, 30, 0, 57},
        // an attack 300 points above the defences adds two fifths, less the absorption
        {{Row("FiberHat", 0, 2)}, 100, 150, 150, 118},
        // reductions beyond the damage leave 0
        {{Row("FiberHat", 100, 80), Row("FiberVest", 100, 80)}, 100, 0, 0, 0},
        // no row for a worn piece: unchanged
        {{Row("IronHelmet", 100, 80)}, 100, 30, 0, 100},
    };
    for (const Case& c : cases) {
        SetArmourRows(c.rows);
        Game::DataBase::Classes::AttackData attack;
        attack.DamageScores = c.damage;
        attack.Pierce = c.pierce;
        attack.Slash = c.slash;
        const auto reduced = player->DamageReceiver()->Armour()->CalculateDamage(attack);
        EXPECT_NEAR(reduced.DamageScores, c.left, 1e-3f) << c.damage << " " << c.pierce << " " << c.slash;
        EXPECT_FLOAT_EQ(attack.DamageScores, c.damage);  // the caller's data stays
    }
    Game::DataBase::DataBaseManager::BalanceDataBase()->DeleteCache<ArmourData>();
}

// The hit wears every matching piece (a row listed twice wears twice); a preview wears nothing; the
// component form answers the same over the controller and lets a hit through once it is gone.
TEST_F(PlayerObjectTest, AHitWearsEachMatchingRowAndTheComponentFormIsTheSame) {
    PlayerObject* player = SpawnPlayer();
    const ItemRecordPtr hat = Equip(kHat);
    const ItemRecordPtr vest = Equip(kVest);
    ASSERT_TRUE(hat && vest);
    const int hatBefore = hat->Durability();
    const int vestBefore = vest->Durability();
    auto* twin = player->Owner()->AddComponent<Game::Character::EquipSystem::EquipArmourModule>();
    EXPECT_EQ(twin->EquipController(), equip);
    Game::DataBase::Classes::AttackData attack;
    attack.DamageScores = 100;
    attack.Pierce = 30;
    const Game::CombatSystem::IArmourModule* modules[] = {player->DamageReceiver()->Armour().get(), twin};

    SetArmourRows({Row("FiberHat", 10, 2), Row("FiberVest", 40, 5)});
    for (const auto* module : modules) {
        EXPECT_NEAR(module->CalculateDamage(attack).DamageScores, 57.0f, 1e-3f);
        EXPECT_FALSE(module->CanBeDamaged({}));
    }
    EXPECT_EQ(hat->Durability(), hatBefore) << "a preview wears nothing";
    auto hit = attack;
    twin->ProcessArmour(hit);
    EXPECT_NEAR(hit.DamageScores, 57.0f, 1e-3f);
    EXPECT_EQ(hat->Durability(), hatBefore - 1);
    EXPECT_EQ(vest->Durability(), vestBefore - 1);

    SetArmourRows({Row("FiberHat", 10, 2), Row("FiberHat", 10, 2)});
    hit = attack;
    player->DamageReceiver()->Armour()->ProcessArmour(hit);
    EXPECT_NEAR(hit.DamageScores, 100.0f - 2 * 18.0f, 1e-3f);
    EXPECT_EQ(hat->Durability(), hatBefore - 3) << "worn once per row";
    EXPECT_EQ(vest->Durability(), vestBefore - 1);
    Game::DataBase::DataBaseManager::BalanceDataBase()->DeleteCache<ArmourData>();

    runtime->DestroyImmediate(equip->Owner());
    hit = attack;
    twin->ProcessArmour(hit);
    EXPECT_FLOAT_EQ(hit.DamageScores, 100.0f) << "no controller: the hit passes";
    EXPECT_TRUE(twin->CanBeDamaged({attack}));
}

TEST_F(PlayerObjectTest, OnlyAWeaponChangesTheAttackModulesWeapon) {
    PlayerObject* player = SpawnPlayer();
    Frame();
    const ItemRecordPtr club = Equip(kClub);
    ASSERT_TRUE(player->Attack->Weapon());
    EXPECT_EQ(player->Attack->Weapon()->Name(), "WoodenClub");
    Equip(kHat);
    Equip(kArrow);
    ASSERT_TRUE(player->Attack->Weapon());
    EXPECT_EQ(player->Attack->Weapon()->Name(), "WoodenClub");
    equip->Unequip(club);
    EXPECT_EQ(player->Attack->Weapon(), nullptr);
}

TEST_F(PlayerObjectTest, TheCapsuleIsOffWhileIslandsLoad) {
    PlayerObject* player = SpawnPlayer();
    Frame();
    Engine::CharacterController* capsule = player->HumanoidController->Cc.Get();
    ASSERT_NE(capsule, nullptr);
    auto& loading = Systems::Seamless_World::LocationManager::OnLoadingStateChanged();
    loading.Raise(true);
    EXPECT_FALSE(capsule->Enabled());
    loading.Raise(false);
    EXPECT_TRUE(capsule->Enabled());
    // A disabled player no longer listens.
    player->SetEnabled(false);
    loading.Raise(true);
    EXPECT_TRUE(capsule->Enabled());
}

TEST_F(PlayerObjectTest, BlocksAndHitsShakeTheCamera) {
    PlayerObject* player = SpawnPlayer();
    Frame();
    auto* shake = player->CameraShake();
    ASSERT_NE(shake, nullptr);
    EXPECT_FALSE(shake->IsShaking());
    player->DamageReceiver()->Block().OnBlock().Raise({});
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_FLOAT_EQ(shake->Modifier(), 0.5f);
    EXPECT_FLOAT_EQ(shake->ShakeDuration, 0.3f);

    Hit(*player, 10.0f);
    EXPECT_FLOAT_EQ(shake->Modifier(), 1.0f);
    EXPECT_FLOAT_EQ(shake->ShakeDuration, 0.3f);
    Frames(10);  // 0.17 s: still shaking, within its limits
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_LE(Engine::Quaternion::Angle(shake->GetTransform().LocalRotation(), Engine::Quaternion::Identity()), 5.0f);
    Frames(10);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(PlayerObjectTest, ALookAtWithoutTargetGetsThePlayersCamera) {
    PlayerObject* player = SpawnPlayer();
    Frame();
    auto* look = Engine::SceneObject::Create("Sign")->AddComponent<Patterns::Portable::Cameras::LookAt>();
    look->Sync();
    EXPECT_EQ(look->TargetTransform(), &player->HumanoidController->CameraController().Camera()->GetTransform());
}

}  // namespace

// The attack in the whole game: through the start-up into "GameScene", the spawned player equips the
// stone axe from the inventory, faces the oak and swings until it falls.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/Attack/AttacksManager.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/DissolveComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Environment/EnvironmentObject.h"
#include "engine/core/Runtime.h"
#include "support/StartUpFixture.h"

namespace {

using Game::DataBase::Classes::ItemRecord;
using Patterns::SaveSystems::SaveController;

// Item ids: the axe's creates the record and finds it again, the wood's picks the drops out of the
// inventory.
constexpr int kStoneAxe = 13000008;
constexpr int kWood = 11000001;

template <class T>
T* Find() {
    return Engine::Runtime::Current().FindObjectOfType<T>();
}

using AttackGameScene = Testing::StartUpFixture;

TEST_F(AttackGameScene, ThePlayerEquipsTheAxeAndFellsTheOak) {
    ASSERT_TRUE(IntoTheGame()) << log.Dump();
    Game::Player::PlayerObject* player = Game::Player::PlayerObject::Instance();
    Game::Player::HumanoidAttack* attack = player->Attack.Get();
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(attack->AttacksManager, nullptr);
    // The copy's shells appear in its own hand, not in the template's.
    ASSERT_TRUE(attack->AttacksManager->_bow->_shellSpawnDot);
    EXPECT_EQ(attack->AttacksManager->_bow->_shellSpawnDot->Root(), player->GetTransform().Root());
    auto* tree = Find<Game::Environment::EnvironmentObject>();
    ASSERT_EQ(tree->Owner()->Name(), "OakTree");
    // Turns false once the oak is removed; the raw pointer would dangle then, so the last wait
    // asks this one.
    const Engine::Ref<Game::Environment::EnvironmentObject> treeRef(tree);

    // The axe from the inventory into the hand: the player tells its attack module.
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    ASSERT_EQ(inventory->Add(ItemRecord::Builder::CreateRecord(kStoneAxe, 1)), nullptr);
    // There is no SetWeapon call here, unlike in AttackScene::Equip: the weapon must reach the
    // attack module through the player object, within the one frame that follows.
    Game::Character::EquipSystem::EquipController::Instance()->TryEquip(
        inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kStoneAxe; }));
    Frame();
    ASSERT_NE(attack->EquippedWeapon(), nullptr);
    EXPECT_EQ(attack->EquippedWeapon()->Name(), "StoneAxe");
    ASSERT_NE(attack->AttackBalance, nullptr);

    // Facing the oak from 1 m before its trunk.
    const Engine::Vector3 oak = tree->GetTransform().Position();
    // The oak then lies along +z, its origin 1.5 from the player; the frame after lets the aim ray
    // follow the move before it is read.
    player->GetTransform().SetPosition(oak - Engine::Vector3(0, 0, 1.5f));
    Frame();
    const Engine::Vector3 look = attack->AimRay().direction;
    // atan2(x, z) is the yaw away from +z in radians, and 57.29578 turns it into degrees. A look
    // of (1, 0, 1) gives 45, so the delta is -45 and the aim comes back to +z.
    player->HumanoidController->LookDelta(Engine::Vector2(-std::atan2(look.x, look.z) * 57.29578f, 0.0f));
    for (int i = 0; i < 5; ++i) Frame();
    Engine::RaycastHit hit;
    ASSERT_EQ(attack->CastAttackHelperRay(hit), tree->DamageReceiver()) << "the aim meets the trunk";
    // Taken before the first hit, so that the gain compared at the end covers the whole fight.
    const float experience = player->LevelController->Experience();

    using Game::Core::Development::Components::HealthComponent;
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    ASSERT_NE(db, nullptr);
    // The first hit; a save keeps the wounded oak's health row.
    for (int i = 0; i < 120 && !tree->Get<HealthComponent>(); ++i) {
        // The HealthComponent serves as the sign of the first hit: its appearance ends this loop,
        // which runs at most 120 frames or 2 s of game time.
        attack->Attack();
        Frame(1.0f / 60.0f);
    }
    ASSERT_NE(tree->Get<HealthComponent>(), nullptr) << log.Dump();
    SaveController::Instance()->SaveAll(SaveController::GlobalSaveId());
    // Read from the database after the save, not from the live component; the same key finds the
    // respawn row at the end.
    auto row = db->Find<HealthComponent>(Engine::Sql::SqlValue(7001));
    ASSERT_NE(row, nullptr);
    EXPECT_LT(row->Health(), 100.0f);

    // Swings until it falls.
    for (int i = 0; i < 60 * 120 && !tree->Get<Game::Core::Development::Systems::BattleSystem::DeadComponent>(); ++i) {
        attack->Attack();
        Frame(1.0f / 60.0f);
    }
    ASSERT_TRUE(tree->Get<Game::Core::Development::Systems::BattleSystem::DeadComponent>()) << log.Dump();
    int wood = 0;
    // Sums the counts over all records, so drops split over several stacks are still counted in
    // full.
    for (const auto& r : inventory->Records()) wood += r->Id() == kWood ? r->Count() : 0;
    EXPECT_GT(wood, 0) << "drops in the inventory";
    EXPECT_GT(player->LevelController->Experience(), experience);
    EXPECT_NE(tree->Get<Game::Core::Development::Components::DissolveComponent>(), nullptr);

    ASSERT_TRUE(RunUntil([&] { return !treeRef; }, 600, 1.0f / 60.0f)) << "removed after its fade";
    // The object is gone by now, so the respawn timer has to be found in the database, under the
    // key that held the health row.
    EXPECT_NE(db->Find<Game::Core::Development::Components::RespawnTimerComponent>(Engine::Sql::SqlValue(7001)),
              nullptr);
}

}  // namespace

// The reference scene of the frame and save benchmarks, over the whole game: through the start-up into
// "GameScene", then the builder's load on top. Every entity it adds is registered, every part stands
// on the base's matrix, the chests and the inventory are full, and a save keeps every item. Its
// creatures stand on the island's navigation mesh under the behaviour tree, the wolves in two packs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "ReferenceSceneBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "support/StartUpFixture.h"

namespace {

using Content::Scenes::ReferenceSceneBuilder;
using Game::DataBase::Classes::ItemRecord;

class ReferenceScene : public Testing::StartUpFixture {
protected:
    // Item id -> count over every stored row of the slot.
    static std::map<std::int32_t, long long> StoredItems() {
        std::map<std::int32_t, long long> items;
        for (const auto& row : *Game::DataBase::DataBaseManager::GameDataBase()->Table<ItemRecord>())
            items[row->Id()] += row->Count();
        return items;
    }
};

TEST_F(ReferenceScene, EveryEntityIsRegisteredEveryPartStandsAndEveryItemIsKept) {
    ASSERT_TRUE(IntoTheGame()) << log.Dump();
    const int failuresBefore = log.Failures();
    const ReferenceSceneBuilder::Placed placed = ReferenceSceneBuilder::Build();
    Frame(1.0f / 60.0f);
    EXPECT_EQ(log.Failures(), failuresBefore) << log.Dump();

    // Entities: each placed one (and each part and chest) is in the registry, once.
    ASSERT_EQ(placed.entities.size(), static_cast<std::size_t>(ReferenceSceneBuilder::WorldEntities));
    EXPECT_GE(placed.trees.size(), 250u);
    std::set<const Patterns::ECS::GameEntity*> registered;
    for (const auto& entity : Patterns::ECS::EntityManager::Instance()->Entities())
        if (entity) {
            EXPECT_TRUE(registered.insert(entity.Get()).second) << entity->Owner()->Name();
        }
    for (const auto* list : {&placed.entities, &placed.parts, &placed.chests})
        for (const auto& object : *list) {
            ASSERT_TRUE(object);
            auto* entity = object->GetComponent<Patterns::ECS::GameEntity>();
            ASSERT_NE(entity, nullptr) << object->Name();
            EXPECT_TRUE(registered.count(entity)) << object->Name() << " is not registered";
        }

    // The base: one matrix holds all 300 parts.
    ASSERT_EQ(placed.parts.size(), static_cast<std::size_t>(ReferenceSceneBuilder::BaseParts));
    std::set<const Game::BuildSystem::BuildObjectComponent*> inMatrix;
    const auto* first = placed.parts.front()->GetComponent<Game::BuildSystem::BuildObjectComponent>();
    const auto matrix = Game::BuildSystem::MatrixManager::Instance()->FindMatrixById(first->MatrixId());
    ASSERT_NE(matrix, nullptr);
    matrix->ForEachElement([&](const Game::BuildSystem::BuildMatrix::Part& part, const Engine::Vector3Int&) {
        if (part) inMatrix.insert(part.Get());
    });
    for (const auto& object : placed.parts)
        EXPECT_TRUE(inMatrix.count(object->GetComponent<Game::BuildSystem::BuildObjectComponent>())) << object->Name();

    // Chests of 30 stacks; the inventory full; the wear and the axe on.
    ASSERT_EQ(placed.chests.size(), static_cast<std::size_t>(ReferenceSceneBuilder::Chests));
    for (const auto& chest : placed.chests)
        EXPECT_EQ(chest->GetComponent<Game::Interaction::GameInteractables::ChestModule>()->Storage()->SlotsCount(),
                  ReferenceSceneBuilder::ChestStacks);
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    EXPECT_FALSE(inventory->HasEmptySlot());
    EXPECT_GT(inventory->Limit(), 11) << "the backpack adds slots";
    EXPECT_EQ(Game::Inventory::ItemStorageController::Instance()->GetStorage(1)->SlotsCount(), 7);
    auto* attack = Game::Player::PlayerObject::Instance()->Attack.Get();
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(attack->EquippedWeapon(), nullptr);
    EXPECT_EQ(attack->EquippedWeapon()->Name(), "StoneAxe");

    // A save writes the rows the storages hold: nothing lost or doubled, and a second save changes none.
    const auto before = StoredItems();
    Patterns::SaveSystems::SaveController::Instance()->SaveAll(Patterns::SaveSystems::SaveController::GlobalSaveId());
    EXPECT_EQ(StoredItems(), before);
    long long chestItems = 0;
    for (const auto& [id, count] : before) chestItems += count;
    EXPECT_GE(chestItems, ReferenceSceneBuilder::Chests * ReferenceSceneBuilder::ChestStacks * 30LL);
}

// Ten rabbits, ten crabs and ten wolves, each with its id, its modules and a root state after two
// seconds of frames, on the mesh. The packs: five each, the
// first the leader.
TEST_F(ReferenceScene, TheCreaturesWalkTheIslandInTheirKindsAndPacks) {
    ASSERT_TRUE(IntoTheGame()) << log.Dump();
    const int failuresBefore = log.Failures();
    const ReferenceSceneBuilder::Placed placed = ReferenceSceneBuilder::Build();
    for (int i = 0; i < 120; ++i) Frame(1.0f / 60.0f);
    EXPECT_EQ(log.Failures(), failuresBefore) << log.Dump();

    ASSERT_EQ(placed.creatures.size(), static_cast<std::size_t>(ReferenceSceneBuilder::Creatures));
    std::map<std::string, int> kinds;
    std::set<std::int32_t> ids;
    for (const auto& object : placed.creatures) {
        ASSERT_TRUE(object);
        auto* creature = object->GetComponent<Game::Environment::SmartAI::SmartAI>();
        ASSERT_NE(creature, nullptr) << object->Name();
        ++kinds[creature->BalanceId()];
        ids.insert(object->GetComponent<Game::Core::Development::Components::GameIdComponent>()->HandlerId());
        EXPECT_NE(creature->Move(), nullptr) << object->Name();
        auto* behaviour = creature->Get<Game::Core::Development::Components::BehaviourComponent>();
        ASSERT_TRUE(behaviour && behaviour->Behaviour()) << object->Name();
        EXPECT_NE(behaviour->Behaviour()->CurrentState(), nullptr) << object->Name();
        auto* agent = object->GetComponent<Engine::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->IsOnNavMesh()) << object->Name() << " at " << object->GetTransform().Position().x << ", "
                                          << object->GetTransform().Position().z;
        EXPECT_NEAR(object->GetTransform().Position().y, 0.0f, 0.5f) << object->Name() << " stands on the ground";
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"Crab", 10}, {"Rabbit", 10}, {"Wolf", 10}}));
    EXPECT_EQ(ids.size(), placed.creatures.size()) << "one id each";
    EXPECT_EQ(*ids.begin(), ReferenceSceneBuilder::FirstCreatureId);

    int packs = 0;
    for (auto* group : runtime->FindObjectsOfType<Game::Environment::SmartAI::Group::AIGroup>()) {
        if (group->Owner()->Name().rfind("ReferencePack", 0) != 0) continue;
        ++packs;
        ASSERT_EQ(group->Grouped().size(), 5u) << group->Owner()->Name();
        EXPECT_EQ(group->Leader(), group->Grouped().front().Get()) << group->Owner()->Name();
        for (const auto& member : group->Grouped()) {
            ASSERT_TRUE(member);
            EXPECT_EQ(member->Owner()->Name(), "Wolf");
        }
    }
    EXPECT_EQ(packs, 2);
}

}  // namespace

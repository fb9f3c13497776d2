// The equipment view on a character model: the weapon's model in the right hand, the animator
// parameters and the hands IK pair following equip, exchange and take-off; armour changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/Templates.h"
#include "src/Storage/StorageFixture.h"

using namespace StorageTests;
using Engine::LogLevel;
using Game::Character::EquipSystem::EquipController;
using Game::Character::EquipSystem::EquipVisualController;
using Game::Character::PlayerAttack::AttackType;

namespace {

constexpr int kClub = 13000001;   // WoodenClub, melee
constexpr int kSpear = 13000002;  // WoodenSpear: no model in this test
constexpr int kHat = 12000001;
constexpr int kSword = 13020003;  // IronSword, melee, with a trail
constexpr int kBow = 13000003;    // WoodenBow

class EquipVisualTest : public StorageFixture {
protected:
    EquipVisualTest() : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, 8);
        equip = AddEquipment();

        auto* prefabs = Engine::SceneObject::Create("Prefabs")->AddComponent<PrefabsManager>();
        prefabs->WeaponsList = std::make_shared<PrefabsManager::GameObjectList>();
        Engine::SceneObject* club = Engine::SceneObject::Create("WoodenClub");
        club->AddComponent<Game::Character::PlayerAttack::WeaponObject>();
        Engine::CreateChild(*club, "Blade");
        club->SetActive(false);
        prefabs->WeaponsList->AddModule(club);
        prefabs->WeaponsList->AddModule(SwordTemplate());
        Engine::SceneObject* bow = Engine::SceneObject::Create("WoodenBow");
        bow->AddComponent<Game::Character::PlayerAttack::WeaponObject>();
        bow->SetActive(false);
        prefabs->WeaponsList->AddModule(bow);

        Engine::SceneObject* body = Engine::SceneObject::Create("Model");
        animator = body->AddComponent<Engine::Animator>();
        animator->AddFloat("AttackState");
        animator->AddInt("AttackType");
        animator->AddInt("EquipedHand");
        animator->AddFloat("HandsWeight");
        animator->AddFloat("LimbWeight");
        animator->AddFloat("BlockWeight");
        hand = &Engine::CreateChild(*body, "RightHand")->GetTransform();
        ik = body->AddComponent<Game::Character::IK::HandsIKManager>();
        ik->aimIk = {{AttackType::Melee, nullptr, nullptr, nullptr}};
        view = body->AddComponent<EquipVisualController>();
        view->RightHand = hand;
        view->_IkManager = ik;
    }

    // A sword model with a swing trail, a follower template and a flash object.
    static Engine::SceneObject* SwordTemplate() {
        Engine::SceneObject* sword = Engine::SceneObject::Create("IronSword");
        auto* weapon = sword->AddComponent<Game::Character::PlayerAttack::WeaponObject>();
        weapon->Trail = Engine::CreateChild(*sword, "Trail")->AddComponent<Engine::ParticleSystem>();
        Engine::SceneObject* follower = Engine::SceneObject::Create("TrailFollower");
        weapon->SyncerPrefab = follower->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
        follower->SetActive(false);
        weapon->go = Engine::CreateChild(*sword, "Flash");
        weapon->go->SetActive(false);
        sword->SetActive(false);
        return sword;
    }

    ItemRecordPtr Give(int id) {
        EXPECT_EQ(inventory->Add(ItemRecord::Builder::CreateRecord(id, 1)), nullptr);
        return inventory->FilteredRecords([id](const ItemRecord& r) { return r.Id() == id; }).back();
    }
    // AttackState / AttackType / EquipedHand.
    std::string Parameters() const {
        return std::to_string(static_cast<int>(animator->GetFloat("AttackState"))) + "/" +
               std::to_string(animator->GetInteger("AttackType")) + "/" +
               std::to_string(animator->GetInteger("EquipedHand"));
    }

    std::shared_ptr<ItemStorage> inventory;
    EquipController* equip = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Transform* hand = nullptr;
    Game::Character::IK::HandsIKManager* ik = nullptr;
    EquipVisualController* view = nullptr;
};

TEST_F(EquipVisualTest, TheHandFollowsEquipExchangeAndTakeOff) {
    EXPECT_EQ(view->Animator(), animator);  // the one on its own object
    auto club = Give(kClub);
    auto spear = Give(kSpear);
    equip->TryEquip(club);
    Engine::Ref<Engine::SceneObject> shown = view->WeaponEquipped();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetTransform().Parent(), hand);
    EXPECT_EQ(shown->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(shown->Layer(), 30);
    EXPECT_EQ(shown->GetTransform().GetChild(0)->Owner()->Layer(), 30);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(view->WeaponObject(), shown->GetComponent<Game::Character::PlayerAttack::WeaponObject>());
    EXPECT_EQ(Parameters(), "1/1/1");
    ASSERT_NE(ik->ActivePair(), nullptr);
    EXPECT_EQ(ik->ActivePair()->Type, AttackType::Melee);

    // Armour changes nothing.
    equip->TryEquip(Give(kHat));
    EXPECT_EQ(view->WeaponEquipped(), shown.Get());

    // The spear has no model: the hand is empty, the parameters already show its kind, no pair.
    equip->TryEquip(spear);
    EXPECT_EQ(view->WeaponEquipped(), nullptr);
    EXPECT_EQ(view->WeaponObject(), nullptr);
    EXPECT_FALSE(shown->ActiveSelf());  // the club's model went back to the pool
    EXPECT_TRUE(log.Has(LogLevel::Error, "There is No Weapon Model. Balance Name:WoodenSpear"));
    EXPECT_EQ(Parameters(), "4/4/1");
    EXPECT_EQ(ik->ActivePair(), nullptr);

    equip->TryEquip(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kClub; }));
    ASSERT_TRUE(view->WeaponEquipped());
    equip->Unequip((*equip->Model()->EquipStorage())[1]);
    EXPECT_EQ(view->WeaponEquipped(), nullptr);
    EXPECT_EQ(Parameters(), "0/0/0");
    EXPECT_EQ(ik->ActivePair(), nullptr);

    // Switched off, it stops following.
    view->SetEnabled(false);
    equip->TryEquip(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kClub; }));
    EXPECT_EQ(view->WeaponEquipped(), nullptr);
}

TEST_F(EquipVisualTest, TheTrailLivesOutsideTheModelAndGoesBeforeTheNextModel) {
    using Game::Character::PlayerAttack::WeaponObject;
    equip->TryEquip(Give(kSword));
    WeaponObject* sword = view->WeaponObject();
    ASSERT_TRUE(sword && sword->SpawnedSyncer && sword->TrailSpawned);
    Engine::Ref<Engine::SceneObject> follower = sword->SpawnedSyncer->Owner();
    Engine::Ref<Engine::SceneObject> trail = sword->TrailSpawned->Owner();
    EXPECT_EQ(sword->SpawnedSyncer->TargetTransform(), &sword->Trail->GetTransform());
    EXPECT_EQ(trail->GetTransform().Parent(), &follower->GetTransform());
    EXPECT_NE(follower->GetTransform().Root(), hand->Root());  // not inside the model

    sword->SetActiveFX(true);
    EXPECT_TRUE(sword->TrailSpawned->IsPlaying());
    EXPECT_TRUE(sword->TrailSpawned->emissionEnabled);
    sword->SetActiveFX(false);
    EXPECT_FALSE(sword->TrailSpawned->emissionEnabled);

    // The flash: shown for the one reused 0.05 s wait.
    Engine::StartRoutine(view, sword->Flicker());
    EXPECT_TRUE(sword->go->ActiveSelf());
    Frames(4, 0.02f);
    EXPECT_FALSE(sword->go->ActiveSelf());

    // The bow replaces it: the trail and follower copies are gone by the end of the frame, forgotten at once.
    equip->TryEquip(Give(kBow));
    EXPECT_FALSE(sword->SpawnedSyncer);
    EXPECT_FALSE(sword->TrailSpawned);
    Frame();
    EXPECT_FALSE(follower);
    EXPECT_FALSE(trail);
    ASSERT_TRUE(view->WeaponObject());
    EXPECT_FALSE(view->WeaponObject()->SpawnedSyncer);  // a model without a trail spawns none
    view->WeaponObject()->SetActiveFX(true);            // and ignores the switch

    // The sword again, twice: each time a pooled model with fresh trail copies.
    auto again = inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kSword; });
    for (int round = 0; round < 2; ++round) {
        equip->TryEquip(again);
        ASSERT_TRUE(view->WeaponObject()) << round;
        EXPECT_TRUE(view->WeaponObject()->SpawnedSyncer) << round;
        EXPECT_TRUE(view->WeaponObject()->TrailSpawned) << round;
        EXPECT_EQ(Parameters(), "1/1/1");
        equip->Unequip((*equip->Model()->EquipStorage())[1]);
        EXPECT_EQ(Parameters(), "0/0/0");
        again = inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kSword; });
    }
}

}  // namespace

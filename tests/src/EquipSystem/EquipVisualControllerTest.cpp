// The equipment view on a character model: the weapon's model in the right hand, the animator
// parameters and the hands IK pair following equip, exchange and take-off; armour changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Core/DataBase/PrefabsManager.h"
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

}  // namespace

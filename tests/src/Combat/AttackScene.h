#pragma once
// The player's attacks over the world scene (packaged design data, every entity system, inventory,
// drops, prefabs): the equipment, and a player built as the game scene builds it, with stamina, a
// damage receiver the battle system serves, a model whose animator runs the attack layer's scripts,
// the equipment view (right hand), and the attack content of the game scene on top. It stands at the
// origin looking along +z; its aim is at eye height.
//
// `Equip(name)` gives the item and equips it (the player object's weapon hand-over is called here);
// `Swing()` is one attack request and frame with the attack control down.
#include <string>
#include <vector>

#include "../World/WorldScene.h"
#include "AttackSceneContent.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Input/InputContextData.h"
#include "Game/Character/Player/Attack/AttacksManager.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Drop/DropModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace AttackTests {

using Game::Character::EquipSystem::EquipController;
using Game::Character::Input::InputContextData;
using Game::Character::PlayerAttack::AttacksManager;
using Game::CombatSystem::DamageReceiver;
using Game::Player::HumanoidAttack;
using Game::Player::PlayerObject;
using Patterns::ECS::GameEntity;

class AttackScene : public WorldTests::WorldScene {
protected:
    AttackScene() {
        equip = AddEquipment();
        runtime->DestroyImmediate(player->Owner());  // the world scene's bare player
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* body = Engine::SceneObject::Create("Player");
            body->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
                CombatTests::Balance("Player", 100));
            player = body->AddComponent<PlayerObject>();
            stamina = body->AddComponent<Game::Character::Humanoid::StaminaModule>();
            body->AddComponent<DamageReceiver>();
            auto* capsule = body->AddComponent<Engine::CapsuleCollider>();
            capsule->SetCenter(Engine::Vector3(0, 1, 0));
            capsule->SetHeight(2.0f);
            capsule->SetRadius(0.4f);
            Engine::SceneObject* model = Engine::CreateChild(*body, "Model");
            animator = model->AddComponent<Engine::Animator>();
            auto* view = model->AddComponent<Game::Character::EquipSystem::EquipVisualController>();
            Engine::SceneObject* hand = Engine::CreateChild(*model, "RightHand");
            hand->GetTransform().SetLocalPosition(Engine::Vector3(0.3f, 1.2f, 0.3f));
            view->RightHand = &hand->GetTransform();
            view->_animator = animator;
            attack = body->AddComponent<HumanoidAttack>();
            Engine::Transform& aim = Engine::CreateChild(*body, "Eye")->GetTransform();
            aim.SetLocalPosition(Engine::Vector3(0, 1.5f, 0));
            Content::Scenes::AttackSceneContent::BuildGameScene({.player = body});
            attack->aim = &aim;
        }
        Frame();
        log.Clear();
    }
    ~AttackScene() override {
        InputContextData::IsAttack = false;
        InputContextData::IsBlock = false;
        InputContextData::CanBlock = false;
    }

    AttacksManager& Manager() const { return *attack->AttacksManager; }
    auto Current() const { return Manager().StateMachine->CurrentState(); }
    std::string Layer1() const { return animator->CurrentStateName(AttacksManager::AttackLayer); }

    // A new stack in the inventory, equipped; the attack module told as the player object tells it.
    StorageTests::ItemRecordPtr Equip(int id, int count = 1) {
        auto record = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(id, count);
        EXPECT_EQ(inventory->Add(record), nullptr);
        equip->TryEquip(inventory->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; }));
        auto weapon =
            std::dynamic_pointer_cast<Game::DataBase::Classes::Weapon>(equip->Model()->GetEquipBalance(Equipped(id)));
        if (weapon) attack->SetWeapon(weapon);
        return Equipped(id);
    }
    StorageTests::ItemRecordPtr Equipped(int id) const {
        return equip->Model()->EquipStorage()->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
    }
    using ItemRecord = Game::DataBase::Classes::ItemRecord;

    void Swing(float dt = 1.0f / 60.0f) {
        InputContextData::IsAttack = true;
        attack->Attack();
        Frame(dt);
    }
    void Release(int frames = 1) {
        InputContextData::IsAttack = false;
        Frames(frames);
    }
    // Frames until layer 1 rests in "Default" again (bounded).
    bool UntilSwingEnds(int maxFrames = 300) {
        InputContextData::IsAttack = false;
        for (int i = 0; i < maxFrames; ++i) {
            if (!Manager().IsAttackInProgress()) return true;
            Frame();
        }
        return false;
    }

    // A creature at `z` ahead with a solid collider and a receiver the battle system serves.
    GameEntity* Creature(const std::string& name, float z, int health = 100) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(Engine::Vector3(0, 0, z));
        object->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
            CombatTests::Balance(name, health));
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetCenter(Engine::Vector3(0, 1, 0));
        capsule->SetHeight(2.0f);
        capsule->SetRadius(0.5f);
        return object->AddComponent<GameEntity>();
    }
    static float Health(GameEntity* e) { return e->Get<DamageReceiver>()->MetricHealth(); }

    // What `target` receives, as sent (before its armour), in `received`.
    void Listen(GameEntity* target) {
        target->Get<DamageReceiver>()->OnDamageReceived.Add(
            [this](const Game::DataBase::Classes::AttackData& a, Engine::Transform*) { received.push_back(a); });
    }
    // One swing from the request until layer 1 is back in "Default", the control held for `hold` s.
    void FullSwing(float hold = 0.0f) {
        Swing();
        for (float t = 1.0f / 60.0f; t < hold; t += 1.0f / 60.0f) Swing();
        ASSERT_TRUE(UntilSwingEnds());
        Frame();
    }
    // A drop source of the design record `name` ahead, as the bucket finds it (a trigger collider;
    // a solid one where a shell is to land on it).
    Game::Drop::DropModule* Source(const std::string& name, float z, Engine::Vector3 size = {2, 3, 1},
                                   bool trigger = true) {
        auto record = Game::DataBase::DataBaseManager::BalanceDataService()
                          ->GetRecord<Game::DataBase::Classes::SourceBalance, Game::DataBase::Classes::SourceBalance>(
                              [&](const Game::DataBase::Classes::SourceBalance& s) { return s.SourceName() == name; });
        EXPECT_NE(record, nullptr) << name;
        Game::Drop::DropModule* module = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->GetTransform().SetPosition(Engine::Vector3(0, 0, z));
            object->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
                record);
            auto* box = object->AddComponent<Engine::BoxCollider>();
            box->SetSize(size);
            box->SetIsTrigger(trigger);
            object->AddComponent<GameEntity>();
            module = object->AddComponent<Game::Drop::DropModule>();
        }
        module->Initialize(record);
        Frame();
        return module;
    }
    // Every piece of the item in the inventory and the equipment.
    int Owned(int id) const {
        int n = 0;
        for (const auto& r : inventory->Records()) n += r->Id() == id ? r->Count() : 0;
        for (const auto& r : equip->Model()->EquipStorage()->AllRecords()) n += r->Id() == id ? r->Count() : 0;
        return n;
    }

    std::vector<Game::DataBase::Classes::AttackData> received;

    EquipController* equip = nullptr;
    Game::Character::Humanoid::StaminaModule* stamina = nullptr;
    Engine::Animator* animator = nullptr;
    HumanoidAttack* attack = nullptr;
};

// Sample items.
constexpr int kStoneAxe = 13000008;  // Melee; row: reach 2, stamina 8, stamina damage 10, damage 15
constexpr int kWoodenBow = 13000003;
constexpr int kWoodenBucket = 13000006;  // row: reach 1.5, stamina 2
constexpr int kWoodenArrow = 17000001;   // row: damage 4, pierce 20 (added to the bow's 6 / 30)
constexpr int kWoodenTorch = 13000004;   // row: reach 1.6, stamina 6, damage 6
constexpr int kFishingRod = 13000005;
constexpr int kWorm = 17000005;

}  // namespace AttackTests

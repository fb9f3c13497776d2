// The player's attack module.
// - `AttacksManager::Invoke` with no running state, and during a swing (target: at most 1 us each).
// - `CastAttackHelperRay` among 300 colliders (target: at most 15 us).
// - One hit from the weapon trigger's contact to the receiver's health: the contact ray, the battle
//   system, the health and the weapon's wear in the slot file (target: at most 15 us).
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "AttackSceneContent.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/Attack/AttacksManager.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "Game/UI/TargetInfoUIController.h"
#include "engine/ui/Text.h"
#include "engine/core/Runtime.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/scenes/Templates.h"

namespace {

using Game::CombatSystem::DamageReceiver;
using Game::Core::Development::Components::BalanceHandlerComponent;
using Patterns::ECS::GameEntity;

constexpr int kStoneAxe = 13000008;
constexpr float kFrame = 1.0f / 60.0f;

// A balance record reduced to a name and a maximum health, enough for a body that can be hit.
std::shared_ptr<Game::DataBase::Classes::SourceBalance> Record(const std::string& name, int health) {
    auto record = std::make_shared<Game::DataBase::Classes::SourceBalance>(name);
    record->SetMaxHealth(health);
    return record;
}

// The game scene's pieces an attack touches, over the packaged design data and a slot file of this
// process: the storages and the equipment, the battle system, a player holding a stone axe as the game
// scene builds it, and a creature ahead, within the axe's reach and
// touched by its blade.
class World {
public:
    // Builds the scene in two batches with a frame after each, then arms the player. The folder is
    // named by process id, so two `World`s cannot be alive at once in one process; leftovers under
    // the same name are removed first.
    World() : folder_(std::filesystem::temp_directory_path() / ("isles-bench-attack-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The design data must be in place before the runtime starts. `copy_file` throws when the
        // source is missing, which ends the construction here.
        std::filesystem::copy_file(std::string(ISLES_CONTENT_DIR) + "/BalanceUltimate.db",
                                   folder_ / "BalanceUltimate.db");
        // The folder, the log filter and the save id source are static settings shared by the
        // whole process, not part of this object; the destructor sets them again.
        Engine::Paths::SetPersistentFolder(folder_.string());
        Engine::Debug::SetFilter(Engine::LogLevel::Exception);
        Game::DataBase::DataBaseManager::SetSaveIdSource([] { return 1; });
        runtime_ = std::make_unique<Engine::Runtime>();
        templates_ = std::make_unique<Engine::Templates>(*runtime_);
        {
            // Within a batch the objects are created as in a scene load, so fields assigned after
            // `AddComponent` are filled in by the time the creation hooks run.
            Engine::Runtime::Batch batch(*runtime_);
            Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
            Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
            systems->AddComponent<Game::DataBase::DataBaseManager>();
            systems->AddComponent<Game::Core::Development::Systems::BattleSystem>();
            auto* registry = systems->AddComponent<Patterns::ECS::EntityManager>();
            auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
            runner->_entityManager = registry;
            // `Collect` comes after the battle system is added and the registry is assigned.
            runner->Collect();
            Controlled<Game::Inventory::ItemStorageModel, Game::Inventory::ItemStorageController>("ItemStorages");
            // The target panel every hit of the player updates (the game canvas has one).
            Engine::SceneObject* panel = Engine::SceneObject::Create("TargetInfo");
            auto* info = panel->AddComponent<Game::UI::TargetInfoUIController>();
            info->_panel = Engine::CreateChild(*panel, "Panel");
            info->_nameText = Engine::CreateChild(*info->_panel, "Name")->AddComponent<Engine::Text>();
            auto* prefabs = Engine::SceneObject::Create("Prefabs")->AddComponent<PrefabsManager>();
            // An empty list rather than a null pointer: no weapon prefabs are supplied here.
            prefabs->WeaponsList = std::make_shared<PrefabsManager::GameObjectList>();
            equip_ =
                Controlled<Game::Character::EquipSystem::EquipModel, Game::Character::EquipSystem::EquipController>(
                    "Equipment");
        }
        // The storages, equipment and systems get one frame before the player and the creature
        // appear.
        runtime_->Step(kFrame);
        {
            Engine::Runtime::Batch batch(*runtime_);
            Engine::SceneObject* body = Engine::SceneObject::Create("Player");
            body->AddComponent<BalanceHandlerComponent>()->SetSourceBalance(Record("Player", 100));
            body->AddComponent<Game::Player::PlayerObject>();
            stamina = body->AddComponent<Game::Character::Humanoid::StaminaModule>();
            body->AddComponent<DamageReceiver>();
            Engine::SceneObject* model = Engine::CreateChild(*body, "Model");
            model->AddComponent<Engine::Animator>();
            auto* view = model->AddComponent<Game::Character::EquipSystem::EquipVisualController>();
            Engine::SceneObject* hand = Engine::CreateChild(*model, "RightHand");
            hand->GetTransform().SetLocalPosition(Engine::Vector3(0.3f, 1.2f, 0.3f));
            view->RightHand = &hand->GetTransform();
            attack = body->AddComponent<Game::Player::HumanoidAttack>();
            Content::Scenes::AttackSceneContent::BuildGameScene({.player = body});
            Engine::Transform& aim = Engine::CreateChild(*body, "Eye")->GetTransform();
            aim.SetLocalPosition(Engine::Vector3(0, 1.5f, 0));
            attack->aim = &aim;
            Engine::SceneObject* creature = Engine::SceneObject::Create("Dummy");
            creature->GetTransform().SetPosition(Engine::Vector3(0, 0, 1.6f));
            // A million health against the player's 100 leaves room for a long run of hits.
            creature->AddComponent<BalanceHandlerComponent>()->SetSourceBalance(Record("Dummy", 1000000));
            target = creature->AddComponent<Engine::CapsuleCollider>();
            // With its centre at height 1 and a height of 2, the capsule spans 0 to 2 at 1.6
            // ahead, so a level ray from the eye at 1.5 meets it.
            target->SetCenter(Engine::Vector3(0, 1, 0));
            target->SetHeight(2.0f);
            creature->AddComponent<GameEntity>();
        }
        runtime_->Step(kFrame);
        auto inventory = equip_->Model()->InventoryStorage();
        // Without an inventory storage on the equipment model, the axe goes into one taken from
        // the registry.
        auto storage = inventory ? inventory : Registry()->GetOrCreateStorage(0, 11);
        storage->Add(Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(kStoneAxe, 1));
        // Equips the record found in the storage, not the temporary handed to `Add`.
        equip_->TryEquip(storage->FilteredRecord([](const auto& r) { return r.Id() == kStoneAxe; }));
        // Has to follow `TryEquip`, since `Axe()` searches the equipment storage. The cast yields
        // null if the balance is not a `Weapon`.
        attack->SetWeapon(
            std::dynamic_pointer_cast<Game::DataBase::Classes::Weapon>(equip_->Model()->GetEquipBalance(Axe())));
        stamina->refillFactor = 0.0f;
        runtime_->Step(kFrame);
    }
    // The templates refer to the runtime, so they go first. The folder is deleted last, once
    // nothing in the runtime can still use its files. Resetting the static settings matters
    // because each benchmark builds a `World` of its own in the same process.
    ~World() {
        templates_.reset();
        runtime_.reset();
        Game::DataBase::DataBaseManager::SetSaveIdSource(nullptr);
        Engine::Paths::Reset();
        Engine::Debug::SetFilter(Engine::LogLevel::Info);
        std::filesystem::remove_all(folder_);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine::Runtime& Runtime() { return *runtime_; }
    // Looks the axe up on every call, so it follows whatever the equipment storage holds now.
    Game::Inventory::ItemRecordPtr Axe() {
        return equip_->Model()->EquipStorage()->FilteredRecord([](const auto& r) { return r.Id() == kStoneAxe; });
    }
    Game::Character::PlayerAttack::AttacksManager& Manager() { return *attack->AttacksManager; }
    Game::Inventory::ItemStorageModel* Registry() {
        return runtime_->FindObjectOfType<Game::Inventory::ItemStorageModel>();
    }
    // 300 boxes scattered around the player, none on the aim ray.
    void Clutter() {
        // A fixed seed gives the same layout on every run, so timings compare.
        Engine::Random::InitState(7);
        for (int i = 0; i < 300; ++i) {
            Engine::SceneObject* box = Engine::SceneObject::Create("Box");
            const float x = Engine::Random::Range(-20.0f, 20.0f);
            const float z = Engine::Random::Range(-20.0f, 20.0f);
            // Boxes within 1.5 of the aim line x = 0 are shifted by 3: x = 1.0 becomes 4.0 and
            // -1.4 becomes 1.6. Every centre ends at least 1.5 away, and with a half width of 0.4
            // the nearest side stays 1.1 clear.
            box->GetTransform().SetPosition(Engine::Vector3(std::abs(x) < 1.5f ? x + 3.0f : x, 1.0f, z));
            box->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.8f, 2.0f, 0.8f));
        }
        // No frame runs between this and the timed rays, so the new positions are handed to the
        // physics here.
        Engine::Physics::SyncTransforms();
    }

    // These point at components living in the runtime; they are not owned and end with it.
    Game::Player::HumanoidAttack* attack = nullptr;
    Game::Character::Humanoid::StaminaModule* stamina = nullptr;
    Engine::CapsuleCollider* target = nullptr;

private:
    // Puts a model and its controller on one object, model first, and lists the controller in the
    // init helper. The list is assigned after the helper is added, so call this inside a batch.
    template <class M, class C>
    C* Controlled(const char* name) {
        Engine::SceneObject* host = Engine::SceneObject::Create(name);
        host->AddComponent<M>();
        C* controller = host->AddComponent<C>();
        host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
            Engine::Ref<Engine::Component>(controller)};
        return controller;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
    // Declared after the runtime so that it is destroyed first even when the constructor throws
    // and the destructor body never runs.
    std::unique_ptr<Engine::Templates> templates_;
    Game::Character::EquipSystem::EquipController* equip_ = nullptr;
};

// Building the `World` is outside the timed loop. The check afterwards rejects the figure if a
// state began, as it would then no longer measure the idle case.
void BM_InvokeIdle(benchmark::State& state) {
    World world;
    for (auto _ : state) world.Manager().Invoke();
    if (world.Manager().StateMachine->CurrentState()) state.SkipWithError("a state started by itself");
}
BENCHMARK(BM_InvokeIdle)->Unit(benchmark::kNanosecond);

void BM_InvokeDuringASwing(benchmark::State& state) {
    World world;
    world.attack->Attack();
    world.Runtime().Step(kFrame);  // the swing runs on layer 1
    // Without a running swing the loop would time the idle path instead, so the benchmark stops
    // before entering it.
    if (world.Manager().StateMachine->CurrentState() != world.Manager()._melee) {
        state.SkipWithError("no swing");
        return;
    }
    // No frame is stepped in the loop, so only `Invoke` itself could end the swing; the check
    // below catches that.
    for (auto _ : state) world.Manager().Invoke();
    if (world.Manager().StateMachine->CurrentState() != world.Manager()._melee) state.SkipWithError("swing left");
}
BENCHMARK(BM_InvokeDuringASwing)->Unit(benchmark::kNanosecond);

void BM_CastAttackHelperRay300(benchmark::State& state) {
    World world;
    world.Clutter();
    Engine::RaycastHit hit;
    // `hit` is overwritten by every cast, so the check after the loop judges the last one.
    for (auto _ : state) benchmark::DoNotOptimize(world.attack->CastAttackHelperRay(hit));
    if (!hit) state.SkipWithError("the creature ahead was not found");
}
BENCHMARK(BM_CastAttackHelperRay300)->Unit(benchmark::kMicrosecond);

// Calls the contact handler directly, so finding the contact in a physics step is not part of the
// figure. The preparation of each hit runs with the clock paused.
void BM_HitFromContactToHealth(benchmark::State& state) {
    World world;
    world.attack->Attack();
    world.Runtime().Step(kFrame);
    auto melee = world.Manager()._melee;
    // `World` adds no `DamageReceiver` to the creature by hand, so the result may be null and is
    // tested before each use.
    auto* receiver = world.target->Owner()->GetComponent<DamageReceiver>();
    const float before = receiver ? receiver->MetricHealth() : 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        melee->ProcessAttackActive(true, 0);  // a new window: the creature can be hit again
        // Restored before every hit, so stamina spent earlier cannot change what a later iteration
        // measures.
        world.stamina->Stamina().SetValue(100.0f);
        world.Axe()->SetDurability(100);  // worn by every hit; kept from breaking
        state.ResumeTiming();
        melee->OnAttackColliderEnter({world.target, nullptr});
    }
    // Compares health before and after the whole run: it shows that damage arrived, not that each
    // contact did the same amount.
    if (!receiver || receiver->MetricHealth() >= before) state.SkipWithError("no damage reached the health");
}
BENCHMARK(BM_HitFromContactToHealth)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to `main`, so it stands outside the unnamed namespace. It runs what the `BENCHMARK`
// lines registered at start-up.
BENCHMARK_MAIN();

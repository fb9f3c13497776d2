// World objects and their systems.
// - A player hit on a tree that completes a drop period: from `SendDamage` through the battle system,
//   the tree's own drop count and the drop system to the items in the inventory (written to the slot
//   file) and `DropProcessedEvent` on the bus (target: at most 150 us).
// - A cached `BalanceSystem::ReceiveBalance` (target: at most 100 ns).
#include <unistd.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/RespawnSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "Game/Drop/DropManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Environment/EnvironmentObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace {

using namespace Game::Core::Development::Systems;
using Game::DataBase::DataBaseManager;
using Game::Environment::EnvironmentObject;

// The drop table of the tree and the final count of the inventory both use this id, so they have
// to change together.
constexpr int kWood = 11000001;

// The game scene's storages, drops and entity systems over a slot file and the packaged design data.
class World {
public:
    // The process id keeps programs running at the same time apart. A folder left by an earlier
    // process with the same id is removed first.
    World() : folder_(std::filesystem::temp_directory_path() / ("isles-bench-world-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // copy_file throws when the source is missing or the target exists, so the folder has to
        // be empty at this point and a missing design database ends the set-up at once.
        std::filesystem::copy_file(std::string(ISLES_CONTENT_DIR) + "/BalanceUltimate.db",
                                   folder_ / "BalanceUltimate.db");
        Engine::Paths::SetPersistentFolder(folder_.string());
        Engine::Debug::SetFilter(Engine::LogLevel::Error);
        runtime_ = std::make_unique<Engine::Runtime>();
        // The source is in place before the database manager is created, and it gives save id 1
        // for the whole life of this world.
        DataBaseManager::SetSaveIdSource([] { return 1; });
        Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
        {
            // The scope closes before the first step. References between components, such as the
            // controller list and the entity manager of the runner, are filled in before it ends.
            Engine::Runtime::Batch batch(*runtime_);
            auto* host = Engine::SceneObject::Create("ItemStorages");
            model = host->AddComponent<Game::Inventory::ItemStorageModel>();
            auto* controller = host->AddComponent<Game::Inventory::ItemStorageController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller)};
            Engine::SceneObject::Create("Drops")->AddComponent<Game::Drop::DropManager>();
            Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
            systems->AddComponent<GameIdentifierSystem>();
            systems->AddComponent<SerializationSystem>();
            balance = systems->AddComponent<BalanceSystem>();
            systems->AddComponent<DropSystem>();
            systems->AddComponent<RespawnSystem>();
            systems->AddComponent<BattleSystem>();
            systems->AddComponent<DissolveSystem>();
            systems->AddComponent<DestroySystem>();
            auto* registry = systems->AddComponent<Patterns::ECS::EntityManager>();
            auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
            runner->_entityManager = registry;
            // Called once the eight systems are on the object and the entity manager is set. A new
            // system belongs above this line, with the others.
            runner->Collect();
            player = Engine::SceneObject::Create("Player")->AddComponent<Game::Player::PlayerObject>();
        }
        // One frame runs before the inventory is asked for.
        runtime_->Step(1.0f / 60.0f);
        // The hit benchmark brings 10,000 wood into these 2000 slots, an average of 5 per slot if
        // it were spread evenly. More iterations or fewer slots need that sum done again.
        inventory = model->GetOrCreateStorage(0, 2000);
    }
    ~World() {
        // The runtime goes first, while the save id source, the paths and the folder its
        // components were set up with are still there. The folder is deleted last.
        runtime_.reset();
        DataBaseManager::SetSaveIdSource(nullptr);
        Engine::Paths::Reset();
        std::filesystem::remove_all(folder_);
    }
    // Both ids are set before EnvironmentObject is added and before the batch closes. The balance
    // id is the one the lookup benchmark asks for. The handler id is fixed, so a second tree in
    // the same world would carry the same one.
    EnvironmentObject* Tree() {
        Engine::Runtime::Batch batch(*runtime_);
        Engine::SceneObject* object = Engine::SceneObject::Create("OakTree");
        object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(7001);
        object->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId("OakTree");
        return object->AddComponent<EnvironmentObject>();
    }
    // Neither pointer is tested, so this may only be called while a World stands, after its
    // constructor has created the ApplicationManager.
    Architecture::EventManager::EventManager& Bus() {
        return *Architecture::Core::AbstractArchitectureManager::Instance()->EventManager();
    }

    // The raw pointers here refer to components of the scene and are not owned. They must not be
    // used once runtime_ has been reset.
    Game::Inventory::ItemStorageModel* model = nullptr;
    std::shared_ptr<Game::Inventory::ItemStorage> inventory;
    BalanceSystem* balance = nullptr;
    Game::Player::PlayerObject* player = nullptr;

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// Counts announcements only. Whether the items reached the inventory is checked separately, from
// the records.
struct DropListener {
    int drops = 0;
    void On(DropSystem::DropProcessedEvent&) { ++drops; }
};

// The timed part is the single SendDamage call. The checks after the loop rely on the drops having
// been announced and stored by the time that call returns, as no frame is stepped in between.
void BM_PlayerHitCompletingADropPeriod(benchmark::State& state) {
    World world;
    EnvironmentObject* tree = world.Tree();
    // The table holds wood alone, and the item check expects exactly one wood per drop. A table
    // with a varying result would make that check fail.
    tree->Drop()->SetDropItems(
        Game::Drop::DropModule::DropTable{std::make_shared<Game::DataBase::Classes::DropItem>(kWood, "Wood", 1, 1.0f)});
    auto* receiver = tree->DamageReceiver();
    auto listener = std::make_shared<DropListener>();
    world.Bus().SubscribeTo(listener, &DropListener::On);
    Game::DataBase::Classes::AttackData hit;
    // The damage equals the period, so that every hit completes one. With half of it, a drop would
    // come only at every second hit and the counts below would not match.
    hit.DamageScores = tree->SourceBalance()->DropPeriod();  // one period on both counters
    hit.Pierce = hit.Slash = hit.Crush = 100.0f;             // through the tree's armour
    for (auto _ : state) {
        // Health is put back before every hit, so that damage does not add up over the 5000 hits.
        // The refill is set-up and stays out of the measured time.
        state.PauseTiming();
        receiver->SetMetricHealth(100.0f);
        state.ResumeTiming();
        receiver->SendDamage(world.player, hit, nullptr);
    }
    // Each hit: one drop by the tree's own count, one by the drop system's.
    if (listener->drops != 2 * static_cast<int>(state.iterations()))
        state.SkipWithError(("drops announced: " + std::to_string(listener->drops)).c_str());
    // The wood may lie in several records, so their counts are added up. 5000 iterations have to
    // give 2 * 5000 = 10,000.
    long long wood = 0;
    for (const auto& r : world.inventory->Records())
        if (r->Id() == kWood) wood += r->Count();
    // A mismatch turns the result into an error, so a time is not reported for hits that delivered
    // too little or too much.
    if (wood != 2 * static_cast<long long>(state.iterations())) state.SkipWithError("an item did not arrive");
}
// The count is fixed because each hit adds to the inventory and the slot file. Left to the
// library, the number of hits, and with it the amount stored, would vary between runs.
BENCHMARK(BM_PlayerHitCompletingADropPeriod)->Unit(benchmark::kMicrosecond)->Iterations(5000);

void BM_CachedBalanceLookup(benchmark::State& state) {
    World world;
    // This first call also does the uncached work, so the loop measures repeated lookups only. An
    // error raised before the loop keeps the loop from running.
    if (!world.balance->ReceiveBalance("OakTree")) state.SkipWithError("no design record");
    // Made once, so that building the string is not part of the measured lookup.
    const std::string id = "OakTree";
    for (auto _ : state) benchmark::DoNotOptimize(world.balance->ReceiveBalance(id));
}
BENCHMARK(BM_CachedBalanceLookup)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

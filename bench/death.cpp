// The free respawn's corpse over a real slot database: CreateCorpse with a 30-record inventory (a
// pooled corpse copy, the inventory moved to the corpse's storage in one unit, the corpse row
// written). Target: at most 2 ms. The previous corpse is removed outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "DeathSceneContent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "engine/io/Paths.h"
#include "engine/scenes/Templates.h"
#include "support/SlotScene.h"

namespace {

using Game::Inventory::ItemRecord;
using Game::Inventory::ItemRecordPtr;

constexpr int kRecords = 30;

std::vector<ItemRecordPtr> Inventory() {
    std::vector<ItemRecordPtr> out;
    for (int slot = 0; slot < kRecords; ++slot) {
        auto r = std::make_shared<ItemRecord>(11000001 + slot % 10, "Item", 1 + slot, 0, slot, 0);
        r->SetSlotLimit(30);
        out.push_back(r);
    }
    return out;
}

void BM_CreateCorpse(benchmark::State& state) {
    Bench::SlotScene slot("isles-bench-death");
    Engine::Paths::SetAssetsFolder(ISLES_CONTENT_DIR);  // the packaged design data
    Engine::Templates templates(slot.Runtime());
    Content::Scenes::DeathSceneContent::RegisterTemplates(templates);
    Engine::SceneObject* prefab = templates.Get(Content::Scenes::DeathSceneContent::CorpseTemplate);
    Game::GameOver::PlayerDeathManager* manager = nullptr;
    {
        Engine::Runtime::Batch batch(slot.Runtime());
        auto* inventory = Engine::SceneObject::Create("Inventory");
        inventory->AddComponent<Game::Inventory::PlayerStorageManager>();
        inventory->AddComponent<Game::Inventory::PlayerStorageSizeController>();
        Engine::SceneObject::Create("Player")->AddComponent<Game::Player::PlayerObject>();
        manager = Engine::SceneObject::Create("Death")->AddComponent<Game::GameOver::PlayerDeathManager>();
        manager->CorpsePrefab = prefab;
    }
    slot.Runtime().Step(1.0f / 60.0f);
    auto storage = Game::Inventory::PlayerStorageManager::InventoryStorage();
    std::int32_t id = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        manager->DeleteCorpse();
        if (auto* corpse = manager->GetSpawnedCorpse()) slot.Runtime().DestroyImmediate(corpse->Owner());
        storage->Insert(Inventory());
        // Each corpse its own persistent id (the identity system's part in the game).
        prefab->GetComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(++id);
        state.ResumeTiming();
        manager->CreateCorpse();
    }
    state.counters["corpse_rows"] = static_cast<double>(Game::Inventory::ItemStorage(id, 0).AllRecords().size());
}
BENCHMARK(BM_CreateCorpse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

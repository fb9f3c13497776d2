// Item storages over a slot's item table of 1,500 cached rows (50 storages of 30 slots), all in one
// open transaction: a mixed run of 10,000 adds, stacking adds, discards and moves (the target is 20 µs
// per operation on average), and the two reads every add makes, per call.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "support/SlotScene.h"

namespace {

using Game::DataBase::DataBaseManager;
using Game::Inventory::ItemRecord;
using Game::Inventory::ItemRecordPtr;
using Game::Inventory::ItemStorage;

constexpr int kStorages = 50;
constexpr int kSlots = 30;
constexpr int kOperations = 10000;
// Items are numbered 0 to 9 here, which Record turns into the ids 11000001 to 11000010.
constexpr int kItems = 10;

// Each call makes a new record, so no two storages share one. The item number is an offset and has
// to stay below kItems for the id and name to match the rows of the scene.
ItemRecordPtr Record(int item, int count) {
    auto r = std::make_shared<ItemRecord>(11000001 + item, "Item" + std::to_string(item), count, 0, std::nullopt, 0);
    // This 30 is a literal of its own: changing kSlots does not change it. The scene fills with
    // counts of 1 to 29, so every starting count is below it.
    r->SetSlotLimit(30);
    return r;
}

// A game scene's worth of storages: the registry and 50 full storages.
class Scene {
public:
    // The fixed seed makes repeated runs of one build start from the same rows.
    Scene() : slot_("isles-bench-storage") {
        std::mt19937 random(7);
        for (int s = 0; s < kStorages; ++s) {
            storages.push_back(slot_.Model()->GetOrCreateStorage(100 + s, kSlots));
            for (int slot = 0; slot < kSlots; ++slot) {
                auto r = Record(static_cast<int>(random() % kItems), 1 + static_cast<int>(random() % 29));
                r->SetHandlerId(100 + s);
                r->SetSlotId(slot);
                // The row goes straight to the database, not through ItemStorage::Add, so the
                // storage and slot ids have to be set on the record first.
                DataBaseManager::GameDataBase()->WriteSingle(r, true);
            }
        }
    }
    // Members are destroyed in reverse order, so slot_ would go before storages. Clearing here
    // lets go of the storages while the runtime and the database still stand.
    ~Scene() { storages.clear(); }
    std::size_t Rows() const { return DataBaseManager::GameDataBase()->Table<ItemRecord>()->size(); }

    // Index s holds the storage with id 100 + s.
    std::vector<std::shared_ptr<ItemStorage>> storages;

private:
    Bench::SlotScene slot_;
};

void BM_MixedOperations(benchmark::State& state) {
    Scene scene;
    std::mt19937 random(11);
    // Gives 0 to n - 1. n must not be zero, which is why the discard and move cases test for empty
    // rows first.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    double seconds = 0.0;
    for (auto _ : state) {
        // The clock spans the whole batch, so making records, drawing numbers and fetching
        // AllRecords count towards the time per operation.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kOperations; ++i) {
            ItemStorage& s = *scene.storages[static_cast<std::size_t>(pick(kStorages))];
            switch (pick(4)) {
                case 0: benchmark::DoNotOptimize(s.Add(Record(pick(kItems), 1 + pick(12)))); break;
                case 1: benchmark::DoNotOptimize(s.AddStacking(Record(pick(kItems), 1 + pick(12)))); break;
                case 2: {
                    auto rows = s.AllRecords();
                    if (!rows.empty())
                        s.Discard(rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))], 1 + pick(12));
                    break;
                }
                // The target may be the same storage as the source, about once in 50 draws.
                default: {
                    auto rows = s.AllRecords();
                    ItemStorage& target = *scene.storages[static_cast<std::size_t>(pick(kStorages))];
                    if (!rows.empty())
                        s.Move(rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))], target,
                               pick(kSlots), true);
                }
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Skipped discards and moves on an empty storage count as operations too. With one iteration,
    // 0.15 s in all would give 0.15 * 1e6 / 10000 = 15 us per operation.
    const double ops = static_cast<double>(state.iterations()) * kOperations;
    state.counters["us_per_op"] = seconds * 1e6 / ops;
    state.counters["rows_after"] = static_cast<double>(scene.Rows());
}
// The scene is built once outside the loop, so a second iteration would start from storages
// already changed by the first.
BENCHMARK(BM_MixedOperations)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CanAdd(benchmark::State& state) {
    Scene scene;
    // Built before the loop, so that only the CanAdd call is timed.
    auto record = Record(3, 7);
    for (auto _ : state) benchmark::DoNotOptimize(scene.storages[17]->CanAdd(record));
}
BENCHMARK(BM_CanAdd)->Unit(benchmark::kMicrosecond);

void BM_MinimalEmptySlotId(benchmark::State& state) {
    Scene scene;
    // One free slot in the middle of the storage.
    scene.storages[23]->Delete((*scene.storages[23])[15]);
    for (auto _ : state) benchmark::DoNotOptimize(scene.storages[23]->MinimalEmptySlotId());
}
BENCHMARK(BM_MinimalEmptySlotId)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Hand crafts through the crafting controller over a real slot database: 100 different recipes
// (1 Wood + 1 Stone each, results stacking into ten kinds) with a 30-slot inventory of 20 stacks. Each
// craft is started, the device clock moved past its end, and one frame run, in which the craft
// completes and hands its result out. Target: at most 0.2 ms per craft.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "support/SlotScene.h"

namespace {

using Game::Craft::CraftPivots;
using Game::DataBase::DataBaseManager;
using Game::DataBase::Classes::CraftPivot;
using Game::DataBase::Classes::CraftRecord;
using Game::Inventory::ItemRecord;

constexpr int kCrafts = 100;
constexpr int kWood = 11000001;
constexpr int kStone = 11000002;

// Holds everything one round needs: the slot, the recipes and the crafting components on one host
// object. A round is Fill, then Craft for n from 0 to 99, then Results. Fill stocks exactly the
// 100 Wood and 100 Stone that those crafts use up, so kCrafts and the stock have to change
// together.
class Scene {
public:
    // SetSource hands back the clock source it replaces. It is kept so that the destructor can put
    // it back.
    Scene() : previousClock_(Engine::Clock::SetSource(clock_)), slot_("isles-bench-craft") {
        // A value already in the environment wins; the compiled-in path is only the default.
        if (!std::getenv("ISLES_CONTENT_DIR")) ::setenv("ISLES_CONTENT_DIR", ISLES_CONTENT_DIR, 0);
        inventory_ = slot_.Model()->GetOrCreateStorage(0, 30);
        AddRecipes();
        {
            Engine::Runtime::Batch batch(slot_.Runtime());
            auto* host = Engine::SceneObject::Create("Crafting");
            craft = host->AddComponent<Game::Craft::CraftModel>();
            auto* benches = host->AddComponent<Game::Craft::Workbenches::WorkbenchController>();
            crafter = host->AddComponent<Game::Craft::CraftController>();
            crafter->WorkbenchController = benches;
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(benches), Engine::Ref<Engine::Component>(crafter)};
        }
        slot_.Runtime().Step(1.0f / 60.0f);
    }
    ~Scene() { Engine::Clock::SetSource(previousClock_); }

    // 100 Wood and 100 Stone in four stacks each and 12 other stacks: 20 of 30 slots taken, the
    // results take the other ten.
    void Fill() {
        // Emptying first drops the last round's results, so each round starts from the same 20
        // stacks and Results counts one round only.
        inventory_->DeleteStorage();
        for (int id : {kWood, kStone})
            for (int n = 0; n < 4; ++n) inventory_->Add(ItemRecord::Builder::CreateRecord(id, 25));  // 30, 30, 30, 10
        // Ids 11000020 to 11000031 lie outside the result ids 11000003 to 11000012, so these
        // stacks take up slots without being counted as results.
        for (int n = 0; n < 12; ++n) inventory_->Add(ItemRecord::Builder::CreateRecord(11000020 + n, 5));
    }
    void Craft(int n) {
        // For n = 37 this is recipe 9337, which yields item 11000010. An n outside 0 to 99 makes
        // at() throw.
        craft->SelectRecipe(recipes_.at(9300 + n));
        crafter->TryStartCraft(craft->CraftRuntimeData());
        // The recipes have a Time of 4.0, so 5.0 moves past the end of the craft. The step alone
        // is a sixtieth of a second and would leave it running.
        clock_->Advance(5.0);
        slot_.Runtime().Step(1.0f / 60.0f);
    }
    std::size_t Results() const {
        std::size_t n = 0;
        // Ten crafts go to each of the ten kinds, so a complete round sums to 100.
        for (const auto& r : inventory_->AllRecords())
            if (r->Id() >= 11000003 && r->Id() < 11000013) n += static_cast<std::size_t>(r->Count());
        return n;
    }

    Game::Craft::CraftModel* craft = nullptr;
    Game::Craft::CraftController* crafter = nullptr;

private:
    void AddRecipes() {
        auto db = DataBaseManager::BalanceDataBase();
        for (int n = 0; n < kCrafts; ++n) {
            auto row = std::make_shared<CraftPivot>(11000003 + n % 10, 1);
            row->RecepieId = 9300 + n;
            row->Time = 4.0f;
            db->Table<CraftPivot>()->push_back(row);
            recipes_[row->RecepieId] = CraftPivots{row};
            // Both ingredient rows are tied to their recipe by RecepieId alone.
            for (int id : {kWood, kStone}) {
                auto ingredient = std::make_shared<CraftRecord>();
                ingredient->RecepieId = row->RecepieId;
                ingredient->ResourceId = id;
                ingredient->ResourceCount = 1;
                db->Table<CraftRecord>()->push_back(ingredient);
            }
        }
    }

    // Has to be declared before previousClock_ and slot_. Members initialise in this order, so the
    // clock exists when it is installed and is in place when the slot is built.
    std::shared_ptr<Engine::TestClockSource> clock_ = std::make_shared<Engine::TestClockSource>();
    std::shared_ptr<Engine::ClockSource> previousClock_;
    Bench::SlotScene slot_;
    std::shared_ptr<Game::Inventory::ItemStorage> inventory_;
    std::map<int, CraftPivots> recipes_;
};

void BM_HandCrafts(benchmark::State& state) {
    Scene scene;
    double seconds = 0.0;
    std::size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Fill();
        state.ResumeTiming();
        // This stopwatch covers the crafts alone. The framework's own time also includes the
        // Results call after them.
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kCrafts; ++n) scene.Craft(n);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        made += scene.Results();
    }
    const double crafts = static_cast<double>(state.iterations()) * kCrafts;
    state.counters["ms_per_craft"] = seconds * 1e3 / crafts;
    // Less than 100 here means that some crafts did not hand out their result, and then
    // ms_per_craft does not describe complete crafts.
    state.counters["results_per_run"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HandCrafts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

// No operation of the storages makes or loses an item: a seeded random run of adds, discards, moves,
// splits, swaps, whole-storage moves, equipping, taking off, wear, hits and arrows shot (some picked up
// again where they landed) over four storages and the equipment, and of drops handed out into the
// inventory, spilled into sacks, gathered from them and gone with a sack back in the pool, of crafts
// started, cancelled, taken and made instantly, and of stacks put into the inbox (also by a shop grant) and taken from
// it, of lootboxes rolled and collected, of quick-slot items used and of constructions built from a recipe or an item,
// cancelled and continued, of placed tables destroyed, moved and taken back, and upgraded for a stone, of deliveries to
// an assembly site and its items handed back, and of stacks put into an extractor, turned into its product and taken
// out, of single units handed to a receiver through the item-transfer panel (its fill button and drops of any row), and
// of take all, put all, loot take all and row drags between the inventory, a chest and a loot container, of seeds
// planted on a farm plot through the item-transfer panel and the ripe crop gathered (the plot's date write or key
// deletion refused at times), and of quest item rewards (what does not fit is spilled), some of them while the database
// refuses writes, checks after every step that the items of each kind add up (the stored rows plus the sacks in the
// world), that the cache and the database agree, and that every stored stack holds 1 .. its limit.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "../Building/AssemblySite.h"
#include "../Building/BuildModeScene.h"
#include "../Craft/CraftActionsScene.h"
#include "../Lootbox/RouletteScene.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "Game/Core/CraftSystem/Workbenches/Data/WorkbenchBalance.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/AdvancedWorkbenchModule.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Shop/ShopRewardsController.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsManager.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "Game/UI/OpenPackUIController.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Modules/FarmModule.h"
#include "Game/WorldCanvases/SimpleWorldCanvas.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "StorageFixture.h"
#include "Systems/QuestSystem/Rewards/ItemReward.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace StorageTests;
using DropTests::DropManager;
using DropTests::DropModule;

namespace {

// Takes single units of wood and stone while it waits; each hand-over leaves the game (the ledger
// takes it out), and it waits again at once unless told otherwise.
struct UnitReceiver : Engine::Component, Game::UI::IGameItemReceiver {
    std::map<int, long long>* ledger = nullptr;
    bool active = true;
    int handed = 0;
    std::vector<std::string> RequiredItems() const override {
        std::vector<std::string> names;
        for (int id : {kWood, kStone})
            names.insert(names.end(), {Item(id, 1)->Name(), ItemRecord::Builder::CreateRecord(id, 1)->Name()});
        return names;
    }
    std::string Description() const override { return "Takes wood and stone."; }
    std::string DefaultIconName() const override { return "Wood"; }
    bool CanTransfer(const ItemRecordPtr& record) override {
        return active && record && (record->Id() == kWood || record->Id() == kStone);
    }
    void ItemMoved(ItemStorage&, const ItemRecordPtr& record) override {
        (*ledger)[record->Id()] -= 1;
        ++handed;
    }
    bool IsReceiverActive() const override { return active; }
};

// The game clock the farm plot reads, moved by the test.
class ScriptedClock : public Systems::TimeManager::TimeBehaviour {
public:
    void UpdateTime() override {}
    std::int64_t Time() override { return now.Ticks(); }
    Engine::DateTime now = Engine::DateTime(2026, 3, 14, 9, 26, 53);
};

class ItemConservation : public BuildTests::BuildModeScene {
protected:
    ItemConservation() {
        Systems::TimeManager::TimeManager::SetBehaviour(gameClock);
        templates->Register(Game::Interaction::GameInteractables::WorldCanvasProgress::CanvasTemplate,
                            [](Engine::SceneObject& root) {
                                auto* canvas = root.AddComponent<Game::SimpleWorldCanvas>();
                                canvas->_fillImage = Engine::CreateChild(root, "Fill")->AddComponent<Engine::Image>();
                                canvas->_text = Engine::CreateChild(root, "Text")->AddComponent<Engine::Text>();
                            });
        // Two hand recipes over the run's items: 2 Wood + 1 Stone -> 1 Rope (5 s), 4 Fiber -> 2 Arrows (3 s).
        Recipe(9201, 0, 5.0f, CraftTests::kRopeItem);
        Ingredient(9201, kWood, 2);
        Ingredient(9201, kStone, 1);
        Recipe(9202, 0, 3.0f, kArrow, 2);
        Ingredient(9202, kFiber, 4);
        // A work table built in place from 4 Wood.
        Recipe(9203, 6, 0.0f, BuildTests::kTableItem);
        Ingredient(9203, kWood, 4);
        // A placed work table is upgraded in place for one Stone.
        Ingredient(9204, kStone, 1);
        Game::DataBase::DataBaseManager::BalanceDataBase()->Table<Game::DataBase::Classes::UpgradeBalance>()->push_back(
            std::make_shared<Game::DataBase::Classes::UpgradeBalance>(
                Game::DataBase::Classes::UpgradeBalance{9204, BuildTests::kTableItem, BuildTests::kTableItem}));
        upgradeModel->Initialize();
        // An extractor of a bench type of its own: 2 Stone -> 2 Arrows a unit, 10 s.
        Recipe(9205, 9, 10.0f, kArrow, 2);
        Ingredient(9205, kStone, 2);
        BuildTests::ConstructController::OnStructurePlaced().Add(hub,
                                                                 [this](BuildTests::PlacingDataPtr d) { Placed(d); });
        Coins(1000000);
        storages = {model->GetOrCreateStorage(0, 11), model->GetOrCreateStorage(50, 6),
                    model->GetOrCreateStorage(51, 10),
                    // takes only single items (the axe) in an exchange
                    std::make_shared<ItemStorage>(
                        52, 4, [](const ItemRecordPtr& r) { return r->SlotLimit() == 1; }, nullptr)};
        model->AddStorage(storages[3]);
        equip = AddEquipment();
        equipment = equip->Model()->EquipStorage();
        // Boxes and the quick-slot bar, used through the context menu (the axe and arrows equip).
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject::Create("Menu")->AddComponent<Game::UI::ContextMenuController>();
            auto* host = Engine::SceneObject::Create("Lootboxes");
            lootboxes = host->AddComponent<Game::LootboxController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(lootboxes)};
            roulette = host->AddComponent<Game::UI::OpenPackUIController>();
            auto* bar = Engine::SceneObject::Create("QuickSlots");
            auto* rowObject = Engine::CreateChild(*bar, "Play");
            Engine::CreateChild(*rowObject, "Content_Root");
            rowObject->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>()->Reset();
            quickRow = rowObject->AddComponent<Game::QuickSlots::QuickSlotsUIController>();
            quickRow->IsUse = true;
            quickRow->slotTemplate = Game::QuickSlots::QuickSlotsUIController::CreateSlotTemplate(*rowObject, "Slot");
            bar->AddComponent<Game::QuickSlots::QuickSlotsManager>()->_uiController = quickRow;
            auto* pitObject = Engine::SceneObject::Create("Pit");
            pitObject->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(9301);
            pit = pitObject->AddComponent<Game::Craft::Workbenches::AdvancedWorkbenchModule>();
            auto balance = std::make_shared<Game::Craft::Workbenches::WorkbenchBalance>();
            balance->SetWorkbenchType(9);
            pitObject->AddComponent<Game::Craft::Workbenches::WorkbenchComponent>()->SetBalance(balance);
            pitObject->AddComponent<Patterns::ECS::GameEntity>();
            // A chest (6 slots) and a loot container's storage (10), with the loot system's take all.
            model->GetOrCreateStorage(9401, 6);
            auto* chestObject = Engine::SceneObject::Create("Chest");
            chestObject->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(9401);
            chest = chestObject->AddComponent<BuildTests::ChestModule>();
            chestObject->AddComponent<Patterns::ECS::GameEntity>();
            lootContainer = model->GetOrCreateStorage(9402, 10);
            loot = Engine::SceneObject::Create("Loot")->AddComponent<Game::Core::Development::Systems::LootSystem>();
            // The item-transfer panel with its receiver, and a dragged slot that carries any row.
            auto* panelObject = Engine::SceneObject::Create("ItemTransfer");
            transfer = panelObject->AddComponent<Game::UI::ItemTransferUIController>();
            transfer->Reset();
            transfer->_slotPrefab = Game::UI::ItemTransferUIController::CreateSlotTemplate(*panelObject);
            receiver = Engine::SceneObject::Create("Receiver")->AddComponent<UnitReceiver>();
            receiver->ledger = &expected;
            // A farm plot with its design record (the sample's "FarmPlot").
            auto* plotObject = Engine::SceneObject::Create("FarmPlot");
            plotObject->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(9501);
            using Game::DataBase::Classes::SourceBalance;
            auto designs = Game::DataBase::DataBaseManager::BalanceDataService();
            plotObject->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
                designs ? designs->GetRecord<SourceBalance, SourceBalance>(
                              [](const SourceBalance& b) { return b.SourceName() == "FarmPlot"; })
                        : nullptr);
            plotObject->AddComponent<Patterns::ECS::GameEntity>();
            plot = plotObject->AddComponent<Game::Modules::FarmModule>();
            plotObject->AddComponent<Game::Interaction::CompositeInteractionModule>();
            plotObject->AddComponent<Game::Interaction::GameInteractables::WorldCanvasProgress>();
            dragged = Engine::SceneObject::Create("Dragged")
                          ->AddComponent<Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule>();
        }
        Game::UI::ContextMenuController::OnUseFinished().Add([this](const ItemRecordPtr&) { ++quickUsed; });
        // An assembly site asking for 5 Wood and 3 Stone.
        assembly = AssemblyTests::AddAssembly(*runtime, kWood, 5, kStone, 3);
        Frame();
        site = AssemblyTests::AddSite(*runtime, 61)->Get<AssemblyTests::AssembleComponent>();
        Game::Character::EquipSystem::EquipController::OnEquipBroken().Add([this](const ItemRecordPtr&) { ++broken; });
        // While FailControl.Active is 1, writes of some rows are refused.
        Db()->Connection()->Execute("create table FailControl (Active integer)");
        Db()->Connection()->Execute("insert into FailControl values (0)");
        const std::string active = "(select Active from FailControl) = 1";
        FailInsertsWhen(active + " and NEW.Count % 3 = 0");
        source = Source("Bush");
        landedArrow = Source("WoodenArrow");
        FailUpdatesWhen(active + " and NEW.Count % 4 = 0");
        Db()->Connection()->Execute("create trigger FailDelete before delete on ItemRecord when " + active +
                                    " and OLD.Count % 5 = 0 begin select raise(abort, 'refused by the test'); end");
        // The plot's date is neither written nor deleted then.
        for (const char* change : {"insert", "delete"})
            Db()->Connection()->Execute(std::string("create trigger FailKey") + change + " before " + change +
                                        " on UltimateKeyValue when " + active +
                                        " begin select raise(abort, 'refused by the test'); end");
        // The equipment's rows refuse every change then: an equip or take-off whose other half went
        // through must be undone.
        for (const char* change : {"update", "delete"})
            Db()->Connection()->Execute(std::string("create trigger FailEquipment") + change + " before " + change +
                                        " on ItemRecord when " + active +
                                        " and OLD.HandlerId = 1 begin select raise(abort, 'refused by the test'); end");
    }

    ~ItemConservation() override {
        Game::UI::ContextMenuController::OnUseFinished().Clear();
        Systems::TimeManager::TimeManager::SetBehaviour(nullptr);
    }

    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    ItemStorage& AnyStorage() { return *storages[static_cast<std::size_t>(Pick(0, 3))]; }
    ItemRecordPtr AnyRow(ItemStorage& s) {
        auto rows = s.AllRecords();
        return rows.empty() ? nullptr : rows[static_cast<std::size_t>(Pick(0, static_cast<int>(rows.size()) - 1))];
    }
    ItemRecordPtr NewRecord() {
        static const int ids[] = {kWood, kStone, kFiber, kAxe, kArrow};
        static const int limits[] = {30, 30, 5, 1, 30};
        const int k = Pick(0, 4);
        return Item(ids[k], k == 3 ? Pick(1, 3) : Pick(1, 40), std::nullopt, limits[k]);
    }
    // A stack the equipment takes (the axe or arrows), or null.
    ItemRecordPtr AnyEquipable(ItemStorage& s) {
        auto rows = s.FilteredRecords([](const ItemRecord& r) { return r.Id() == kAxe || r.Id() == kArrow; });
        return rows.empty() ? nullptr : rows[static_cast<std::size_t>(Pick(0, static_cast<int>(rows.size()) - 1))];
    }
    void SetFailing(bool on) {
        Db()->Connection()->Execute(std::string("update FailControl set Active = ") + (on ? "1" : "0"));
    }

    std::map<int, long long> Totals() {
        std::map<int, long long> totals;
        // Handler 3 holds the loot system's counters of generated items, not items.
        auto& s =
            Db()->Connection()->Prepare("select Id, sum(Count) from ItemRecord where HandlerId is not 3 group by Id");
        while (s.Step())
            if (s.Int64(1) != 0) totals[static_cast<int>(s.Int64(0))] = s.Int64(1);
        return totals;
    }

    std::mt19937 random{20240611u};
    std::vector<std::shared_ptr<ItemStorage>> storages;
    Game::Character::EquipSystem::EquipController* equip = nullptr;
    std::shared_ptr<ItemStorage> equipment;
    int broken = 0;
    std::map<int, long long> expected;
    BuildTests::ChestModule* chest = nullptr;
    std::shared_ptr<ItemStorage> lootContainer;
    Game::Core::Development::Systems::LootSystem* loot = nullptr;
    Game::UI::ItemTransferUIController* transfer = nullptr;
    UnitReceiver* receiver = nullptr;
    Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule* dragged = nullptr;
    // The panel bound to the receiver, which waits three times in four.
    void Transfer(bool fill) {
        receiver->active = Pick(0, 3) != 0;
        transfer->Initialize(receiver);
        if (fill) {
            transfer->MoveTargetItem();
            return;
        }
        const auto& from = storages[static_cast<std::size_t>(Pick(0, 3))];
        auto row = AnyRow(*from);
        if (!row) return;
        dragged->InitializeDrag(row);
        transfer->HandleDrop(dragged, nullptr);
    }
    // A row of the inventory, the chest or the loot container dragged onto a slot of one of them.
    void ContainerDrag() {
        const std::shared_ptr<ItemStorage> places[] = {storages[0], chest->Storage(), lootContainer};
        auto& from = *places[Pick(0, 2)];
        auto& to = *places[Pick(0, 2)];
        if (auto row = AnyRow(from)) from.Move(row, to, Pick(0, to.Limit() - 1), true);
    }
    int destroyRefunded = 0;

    // The farm plot: one seed through the panel's fill button (it leaves the game when the plot takes
    // it; a refused date write gives it back), and the ripe crop gathered two hours later.
    static constexpr int kSeeds = 11000014, kCarrot = 10010001;
    std::shared_ptr<ScriptedClock> gameClock = std::make_shared<ScriptedClock>();
    Game::Modules::FarmModule* plot = nullptr;
    int planted = 0, harvested = 0;
    void Plant() {
        if (!inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kSeeds; })) {
            auto record = std::make_shared<ItemRecord>(kSeeds, "Seeds", Pick(1, 3), 0, std::nullopt, 0);
            record->SetSlotLimit(30);
            const int count = record->Count();
            auto left = inventory->Add(record);
            expected[kSeeds] += count - (left ? left->Count() : 0);
        }
        const bool growing = plot->IsGrowing();
        transfer->Initialize(plot);
        transfer->MoveTargetItem();
        if (!growing && plot->IsGrowing()) {
            expected[kSeeds] -= 1;
            ++planted;
        }
    }
    void Harvest() {
        gameClock->now = gameClock->now + Engine::TimeSpan::FromHours(2.0);
        Game::Player::PlayerObject::PlayerUpdate();
        Frame();
        auto* gather = plot->GatherOption();
        if (!gather || !gather->IsActive()) return;
        // a table that always gives everything, so the ledger knows what the crop is
        DropModule::DropTable crop;
        crop.push_back(DropTests::Entry(kCarrot, "Carrot", 2, 1.0f));
        crop.push_back(DropTests::Entry(kSeeds, "Seeds", 1, 1.0f));
        plot->DropModule()->SetDropItems(std::move(crop));
        gather->Use();
        expected[kCarrot] += 2;
        expected[kSeeds] += 1;
        ++harvested;
    }
    // A quest's item reward of any stack: what the inventory cannot hold is spilled at the player.
    void ItemReward() {
        auto record = NewRecord();
        Systems::QuestSystem::Rewards::ItemReward reward(std::to_string(record->Id()) + "|" +
                                                         std::to_string(record->Count()));
        reward.ApplyReward();
        expected[record->Id()] += record->Count();
    }

    // Drops: a table that always gives everything, so the ledger knows what a roll made.
    void Roll() {
        DropModule::DropTable table;
        for (int n = Pick(1, 3); n > 0; --n) {
            auto record = NewRecord();
            expected[record->Id()] += record->Count();
            table.push_back(DropTests::Entry(record->Id(), record->Name(), record->Count(), 1.0f));
        }
        source->SetDropItems(std::move(table));
        source->AddOrDrop();
    }
    // The sacks in the world with their spill time and what they held then. A sack that is gathered
    // leaves it; one back in the pool (60 s after its spill) is a sink.
    struct Spilled {
        double at;
        std::map<int, long long> items;
    };
    std::map<DropModule*, Spilled> sacks;
    double Now() const { return runtime->Time().time; }
    void NoteNewSacks() {
        for (DropModule* sack : LiveSacks())
            if (!sacks.count(sack)) {
                Spilled spilled{Now(), {}};
                for (const auto& item : *sack->DropItems()) spilled.items[item->Id()] += item->Count();
                sacks[sack] = spilled;
            }
    }
    void Gather() {
        const auto live = LiveSacks();
        if (live.empty()) return;
        DropModule* sack = live[static_cast<std::size_t>(Pick(0, static_cast<int>(live.size()) - 1))];
        sacks.erase(sack);
        sack->Get<DropTests::DropInteraction>()->Use();
    }
    void Wait() {
        // Sums of these never come to exactly 60 s.
        const float waits[] = {7.25f, 13.25f, 29.25f};
        Frame(waits[Pick(0, 2)]);
        const auto live = LiveSacks();
        for (auto it = sacks.begin(); it != sacks.end();) {
            const bool present = std::find(live.begin(), live.end(), it->first) != live.end();
            const bool due = Now() - it->second.at > DropManager::SackLifetime;
            ASSERT_NE(present, due) << "a sack spilled at " << it->second.at << " s, now " << Now() << " s";
            if (!due) {
                ++it;
                continue;
            }
            for (const auto& [id, n] : it->second.items) expected[id] -= n;
            ++sunk;
            it = sacks.erase(it);
        }
    }
    DropModule* source = nullptr;
    // An arrow shot into a tree: a pickup of one arrow.
    DropModule* landedArrow = nullptr;

    // One arrow used as a shot uses it; the ledger follows. 1 when one went.
    long long UseArrow() {
        const long long before = Totals()[kArrow];
        equip->DiscardSupply(equip->Model()->GetSupplyBalance(kArrow));
        const long long used = before - Totals()[kArrow];
        expected[kArrow] -= used;
        return used;
    }
    int sunk = 0;

    // Crafting: the process the ledger waits on, with what it took and what it gives.
    struct Pending {
        std::shared_ptr<CraftTests::CraftProcessData> process;
        std::map<int, long long> ingredients;
        std::map<int, long long> results;
    };
    std::optional<Pending> pending;
    int crafted = 0;
    int refunded = 0;
    std::map<int, long long> Owned(const std::vector<int>& ids) {
        std::map<int, long long> owned;
        for (int id : ids) owned[id] = Held(id);
        return owned;
    }
    void Expect(const std::map<int, long long>& change, int sign) {
        for (const auto& [id, n] : change) expected[id] += sign * n;
    }
    // A process that appeared: its ingredients left the inventory.
    void Started(std::map<int, long long> taken) {
        const auto process = craft->Process();
        if (!process || !process->IsInitialized() || (pending && pending->process == process)) return;
        std::map<int, long long> results;
        const auto rows = process->CraftingPivots();
        for (const auto& row : *rows) results[row->ResultId] += row->ResultCount * process->Multiplier;
        Expect(taken, -1);
        pending = Pending{process, std::move(taken), std::move(results)};
    }
    void CraftStart() {
        if (craft->Process()) return;
        const int recipe = Pick(0, 1) == 0 ? 9201 : 9202;
        const int multiplier = Pick(1, 3);
        std::map<int, long long> need;
        const auto records = CraftTests::CraftController::GetCraftRecords(recipe);
        for (const auto& row : *records) need[row->ResourceId] = row->ResourceCount * multiplier;
        Start(recipe, multiplier);
        Started(need);
    }
    void InstantCraft() {
        if (craft->Process()) return;
        // Coins pay for what lacks: only what the inventory holds leaves it.
        auto owned = Owned({kWood, kStone});
        owned[kWood] = std::min(owned[kWood], 2LL);
        owned[kStone] = std::min(owned[kStone], 1LL);
        craft->SelectRecipe(Rows(9201));
        crafter->ImmediateCraft(craft->CraftRuntimeData(), 1);
        Started(owned);
    }
    // After every step: a pending process that is gone was taken (its results came in) or, by a
    // cancel, refunded (into the inventory or a sack): what it took, never what the coins paid for.
    void Settle(bool cancelled) {
        if (!pending || pending->process->IsInitialized()) return;
        Expect(cancelled ? pending->ingredients : pending->results, +1);
        ++(cancelled ? refunded : crafted);
        pending.reset();
    }
    Game::InboxStorageController& Inbox() { return *Game::InboxStorageController::Instance(); }

    // Boxes: a crate (club, bow or ten arrows; a bow brings 20 arrows) opened where it lies.
    static constexpr int kCrate = 21000003;
    Game::LootboxController* lootboxes = nullptr;
    Game::UI::OpenPackUIController* roulette = nullptr;
    Game::QuickSlots::QuickSlotsUIController* quickRow = nullptr;
    int rolled = 0;
    int quickUsed = 0;
    struct Draw {
        double u;
        double NextDouble() const { return u; }
    };
    void LootboxRoll() {
        auto storage = Pick(0, 1) == 0 ? storages[0] : Inbox().InboxStorage();
        auto box = storage->FilteredRecord([](const ItemRecord& r) { return r.Id() == kCrate; });
        if (!box) {  // a box arrives first
            const int count = Pick(1, 3);
            auto left = storage->Add(Item(kCrate, count));
            expected[kCrate] += count - (left ? left->Count() : 0);
            return;
        }
        lootboxes->Initialize(box, storage);
        roulette->Initialize(lootboxes->GetBalance(box));
        Draw draw{Pick(0, 999) / 1000.0};
        const ItemRecordPtr result = roulette->Roll(draw);
        if (!result) return;
        ++rolled;
        expected[kCrate] -= 1;
        expected[result->Id()] += result->Count();
        if (auto supply = equip->CreateSupply(result)) expected[supply->Id()] += Game::LootboxController::SupplyCount;
    }
    void QuickSlotUse() {
        const auto views = quickRow->Views();
        if (views.empty()) return;
        auto* view = views[static_cast<std::size_t>(Pick(0, static_cast<int>(views.size()) - 1))];
        if (auto* button = view ? view->ButtonModule() : nullptr) button->Click();
        quickRow->Confirm(true);
    }
    // The extractor: a stone stack of any storage goes in whole (what lay there comes out in exchange);
    // finished units turn 2 Stone into 2 Arrows; the product goes to the inventory.
    Game::Craft::Workbenches::AdvancedWorkbenchModule* pit = nullptr;
    int extracted = 0;
    void ExtractorPut(ItemStorage& s) {
        auto stones = s.FilteredRecords([](const ItemRecord& r) { return r.Id() == kStone; });
        if (stones.empty()) return;
        auto row = stones[static_cast<std::size_t>(Pick(0, static_cast<int>(stones.size()) - 1))];
        if (pit->CanTransfer(row)) pit->ItemMoved(s, row);
    }
    void ExtractorComplete() {
        auto count = [](const std::shared_ptr<ItemStorage>& storage, int id) {
            long long n = 0;
            for (const auto& r : storage->AllRecords()) n += r->Id() == id ? r->Count() : 0;
            return n;
        };
        const long long stones = count(pit->SourceStorage(), kStone), arrows = count(pit->TargetStorage(), kArrow);
        clock->Advance(Pick(1, 40));
        pit->CheckCraftComplete();
        const long long spent = stones - count(pit->SourceStorage(), kStone);
        const long long made = count(pit->TargetStorage(), kArrow) - arrows;
        ASSERT_EQ(made, spent) << "2 Stone make 2 Arrows";
        expected[kStone] -= spent;
        expected[kArrow] += made;
        extracted += made > 0;
    }
    void ExtractorTake() {
        auto rows = pit->TargetStorage()->AllRecords();
        if (!rows.empty()) pit->TargetStorage()->Move(rows.front(), *inventory, inventory->MinimalEmptySlotId(), true);
    }
    // Building: a recipe ghost holds its 4 Wood until it is placed (they are used up) or cancelled
    // (they come back); an item placement uses its table when it is placed.
    int built = 0;
    int spots = 0;
    void Placed(const BuildTests::PlacingDataPtr& data) {
        if (data->CraftPivot) expected[kWood] -= 4;
        if (data->ItemRecord) expected[BuildTests::kTableItem] -= 1;
        ++built;
    }
    std::map<int, long long> InGhost() const {
        if (Current() && Current()->CraftPivot) return {{kWood, 4}};
        return {};
    }
    void BuildFromItem() {
        const auto isTable = [](const ItemRecord& r) { return r.Id() == BuildTests::kTableItem; };
        if (!inventory->FilteredRecord(isTable)) {
            auto record = Item(BuildTests::kTableItem, Pick(1, 3));
            const int count = record->Count();
            auto left = inventory->Add(record);
            expected[BuildTests::kTableItem] += count - (left ? left->Count() : 0);
        }
        auto tables = inventory->FilteredRecords(isTable);
        if (!tables.empty())
            hub->Construct(tables[static_cast<std::size_t>(Pick(0, static_cast<int>(tables.size()) - 1))]);
    }
    // A placed work table standing in the world (not the ghost, not on its way out), or none.
    BuildTests::BuildObjectComponent* AnyTable() {
        std::vector<BuildTests::BuildObjectComponent*> tables;
        for (auto* part : runtime->FindObjectsOfType<BuildTests::BuildObjectComponent>())
            if (part != Ghost() && !part->Owner()->DestroyPending() && KindOf(part) == "WorkTable" &&
                !part->Owner()->GetComponent<Game::Core::Development::Components::DestroyComponent>())
                tables.push_back(part);
        return tables.empty() ? nullptr
                              : tables[static_cast<std::size_t>(Pick(0, static_cast<int>(tables.size()) - 1))];
    }
    // The move of a table cancelled at once: it comes back as one table item (inventory or sack).
    void MoveCancel() {
        auto* table = AnyTable();
        if (!table) return;
        Aimed(table);
        hub->Replace();
        if (Ghost() != table) return;
        placement->Cancel();
        expected[BuildTests::kTableItem] += 1;
        ++moved;
    }
    int moved = 0;
    int destroyed = 0;
    // A table upgraded into a new table for one Stone, when it is paid and swapped.
    int upgraded = 0;
    void UpgradeTable() {
        auto* table = AnyTable();
        if (!table) return;
        auto* component = table->Owner()->GetComponent<BuildTests::UpgradeBalanceComponent>();
        if (!component) {
            component = table->Owner()->AddComponent<BuildTests::UpgradeBalanceComponent>();
            component->Config = upgradeModel->GetUpgradeBalance(BuildTests::kTableItem);
        }
        if (!upgrades->TryToUpgrade(component)) return;
        expected[kStone] -= 1;
        ++upgraded;
    }
    // Assembly: deliveries from the inventory or of one stack of any storage, and handing them back.
    AssemblyTests::AssembleController* assembly = nullptr;
    AssemblyTests::AssembleComponent* site = nullptr;
    int delivered = 0;  // deliveries that moved something
    int AtSite() const {
        const auto storage = AssemblyTests::AssembleController::SiteStorage(site);
        int n = 0;
        for (const auto& r : storage->AllRecords()) n += r->Count();
        return n;
    }
    void Deliver() {
        const int before = AtSite();
        if (Pick(0, 1) == 0) {
            assembly->CollectResourcesFromPlayer(site);
        } else {
            const auto& from = storages[static_cast<std::size_t>(Pick(0, 3))];
            if (auto row = AnyRow(*from)) assembly->CollectResource(site, row, from);
        }
        delivered += AtSite() > before;
    }
    // A fresh spot on the ground for every accept, so that ghosts never meet the parts placed before.
    void BuildAccept() {
        ++spots;
        Aim({static_cast<float>(spots % 30) * 3.0f - 45.0f, 3.0f, static_cast<float>(spots / 30) * 3.0f - 45.0f},
            {30.0f, 0.0f, 0.0f});
        placement->Accept();
    }
};

TEST_F(ItemConservation, FourThousandRandomOperationsKeepEveryItem) {
    std::map<std::string, int> ran;
    int equippedSteps = 0;
    int shopGrants = 0;
    for (int step = 0; step < 4000; ++step) {
        const bool failing = Pick(0, 9) == 0;
        SetFailing(failing);
        ItemStorage& s = AnyStorage();
        std::string op;
        bool cancelled = false;
        bool hit = false;
        switch (Pick(0, 51)) {
            case 0:
            case 1:
            case 2: {
                const bool stacking = Pick(0, 2) == 0;
                op = stacking ? "AddStacking" : "Add";
                auto record = NewRecord();
                if (Pick(0, 2) == 0) record->SetSlotId(Pick(0, s.Limit()));
                const int count = record->Count();
                auto left = stacking ? s.AddStacking(record) : s.Add(record);
                expected[record->Id()] += count - (left ? left->Count() : 0);
                break;
            }
            case 3: {
                op = "Discard";
                auto row = AnyRow(s);
                if (!row) break;
                const int id = row->Id();
                const int count = Pick(0, 45);
                expected[id] -= count - s.Discard(row, count);
                break;
            }
            case 4:
            case 5: {
                op = "Move";
                ItemStorage& target = AnyStorage();
                if (auto row = AnyRow(s)) s.Move(row, target, Pick(0, target.Limit()), Pick(0, 1) == 1);
                break;
            }
            case 6: {
                op = "Split";
                if (auto row = AnyRow(s)) s.Split(row, Pick(0, row->Count()));
                break;
            }
            case 7:
            case 8: {
                op = "Swap";
                auto a = AnyRow(s);
                ItemStorage& other = AnyStorage();
                auto b = AnyRow(other);
                if (a && b) controller->Swap(a, b, nullptr, nullptr);
                break;
            }
            case 10: {
                op = "Equip";
                if (auto row = AnyEquipable(s)) equip->TryEquip(row);
                break;
            }
            case 11: {
                op = "Unequip";
                if (auto row = AnyRow(*equipment)) equip->Unequip(row);
                break;
            }
            case 34: hit = true; [[fallthrough]];
            case 12: {
                // A piece that breaks is gone; a like one may take its place. A hit wears the weapon
                // by 1 with its design record, as the attacks do.
                op = hit ? "HitWear" : "Wear";
                if (auto row = AnyRow(*equipment)) {
                    const int id = row->Id();
                    const int before = broken;
                    equip->DiscardDurability(row, hit ? equip->Model()->GetEquipBalance(row) : nullptr,
                                             hit ? 1 : Pick(1, 120));
                    expected[id] -= broken - before;
                }
                break;
            }
            case 13:
                op = "Roll";
                Roll();
                break;
            case 14:
                op = "Gather";
                Gather();
                break;
            case 15:
                op = "Wait";
                Wait();
                break;
            case 16:
                op = "CraftStart";
                CraftStart();
                break;
            case 17:
                op = "CraftCancel";
                crafter->CancelCraft();
                cancelled = true;
                break;
            case 18:
            case 24:
            case 28:
                op = "CraftTake";
                clock->Advance(6.0);
                Frame();
                if (auto process = craft->Process()) crafter->TakeCrafted(process, true);
                break;
            case 19:
                op = "InstantCraft";
                InstantCraft();
                break;
            case 20: {
                op = "InboxAdd";
                auto record = NewRecord();
                const int count = record->Count();
                auto left = Inbox().Add(record);
                expected[record->Id()] += count - (left ? left->Count() : 0);
                // Every third time also a shop grant row of the same item: one record into the inbox,
                // what the inbox took.
                if (step % 3 == 0) {
                    const auto inInbox = [&] {
                        long long n = 0;
                        for (const auto& r : Inbox().InboxStorage()->AllRecords())
                            if (r->Id() == record->Id()) n += r->Count();
                        return n;
                    };
                    const long long before = inInbox();
                    ShopRewardsController(nullptr).Activate(std::make_shared<ShopBalance>(ShopBalance{
                        0, *Game::Constants::BalanceConverter::ToName(record->Id()), count, 1.0f, "ADD_ITEM"}));
                    expected[record->Id()] += inInbox() - before;
                    ++shopGrants;
                }
                break;
            }
            case 21:
                op = "InboxTake";
                if (auto row = AnyRow(*Inbox().InboxStorage())) Inbox().TryTakeItem(row);
                break;
            case 22:
                op = "AutoEquip";
                // The handed-out copy of a crafted or received item: its stack in the inventory is used.
                if (auto row = AnyEquipable(s)) equip->AutoEquip(row->Copy());
                break;
            case 23: {
                op = "SupplyUse";
                const bool armed =
                    equipment->FilteredRecord([](const ItemRecord& r) { return r.Id() == kArrow; }) != nullptr;
                const long long used = UseArrow();
                ASSERT_TRUE(used == 0 || used == 1) << used;
                if (armed && !failing) {
                    ASSERT_EQ(used, 1);
                }
                break;
            }
            case 33: {
                op = "ArrowShotAndPickup";
                // The shot arrow lands in a tree and is picked up: one arrow into the inventory (or a
                // sack), once; one not picked up goes back to the pool with the arrow used.
                if (UseArrow() != 1 || Pick(0, 2) == 0) break;
                landedArrow->InitializeSourceItem(nullptr);
                landedArrow->InitializeInteractable(true);
                auto* pickup = landedArrow->Owner()->GetComponent<Game::Drop::DropInteraction>();
                ASSERT_TRUE(pickup && pickup->IsActive());
                pickup->Use();
                ASSERT_FALSE(pickup->IsActive());
                expected[kArrow] += 1;
                break;
            }
            case 25:
                op = "LootboxRoll";
                LootboxRoll();
                break;
            case 26:
                op = "LootboxCollect";
                roulette->Collect(Pick(0, 1) == 1);
                break;
            case 27:
                op = "QuickSlotUse";
                QuickSlotUse();
                break;
            case 29:
                op = "BuildFromRecipe";
                hub->Construct(Rows(9203).front());
                break;
            case 30:
                op = "BuildFromItem";
                BuildFromItem();
                break;
            case 31:
                op = "BuildAccept";  // continues a recipe or a stack while they last
                BuildAccept();
                break;
            case 32:
                op = "BuildCancel";
                placement->Cancel();
                break;
            case 35:
                op = "Destroy";  // a placed part is used up: nothing comes back but a running recipe's
                if (auto* table = AnyTable()) {
                    const bool recipeOut = Current() && Current()->CraftPivot;
                    Aimed(table);
                    hub->Destroy();
                    const bool hit = QueuedHit(table) != nullptr;
                    destroyed += hit;
                    destroyRefunded += hit && recipeOut;
                }
                break;
            case 36:
                op = "MoveCancel";
                MoveCancel();
                break;
            case 37:
                op = "Upgrade";
                UpgradeTable();
                break;
            case 38:
                op = "AssemblyDeliver";
                Deliver();
                break;
            case 39:
                op = "AssemblyReturn";
                assembly->ReturnItems(site);
                break;
            case 40:
                op = "ExtractorPut";
                ExtractorPut(s);
                break;
            case 41:
                op = "ExtractorComplete";
                ExtractorComplete();
                break;
            case 42:
                op = "ExtractorTake";
                ExtractorTake();
                break;
            case 43:
                op = "ChestTakeAll";
                chest->TakeAll();
                break;
            case 44:
                op = "ChestPutAll";
                chest->PutAll();
                break;
            case 45:
                op = "LootTakeAll";
                loot->TakeAll(lootContainer);
                break;
            case 46:
                op = "ContainerDrag";
                ContainerDrag();
                break;
            case 47:
                op = "TransferFill";
                Transfer(true);
                break;
            case 48:
                op = "TransferDrop";
                Transfer(false);
                break;
            case 49:
                op = "Plant";
                Plant();
                break;
            case 50:
                op = "Harvest";
                Harvest();
                break;
            case 51:
                op = "ItemReward";
                ItemReward();
                break;
            default: {
                op = "ReplaceStorage";
                // Into one of the four (refused unless its slots are free) or a spare storage.
                const int targets[] = {0, 50, 51, 52, 53};
                s.ReplaceStorage(targets[Pick(0, 4)]);
                break;
            }
        }
        Settle(cancelled);
        NoteNewSacks();
        ++ran[op];
        equippedSteps += equipment->SlotsCount() > 0;
        SetFailing(false);
        SCOPED_TRACE("step " + std::to_string(step) + ": " + op + (failing ? " (writes refused)" : ""));
        std::map<int, long long> want;
        for (const auto& [id, n] : expected)
            if (n != 0) want[id] = n;
        auto held = Totals();
        for (const auto& [id, n] : SackTotals()) held[id] += n;
        for (const auto& [id, n] : InGhost()) held[id] += n;
        ASSERT_EQ(held, want);
        ASSERT_EQ(CachedRows(), FileRows());
        for (const auto& r : *Db()->Table<ItemRecord>()) {
            ASSERT_GE(r->Count(), 1) << r->ToString();
            ASSERT_LE(r->Count(), r->SlotLimit()) << r->ToString();
            ASSERT_TRUE(r->SlotId().has_value()) << r->ToString();
        }
    }
    for (const auto& [op, n] : ran) EXPECT_GT(n, 50) << op;
    EXPECT_GT(shopGrants, 10);
    // The equipment took part: it held items and pieces broke.
    EXPECT_GT(equippedSteps, 200);
    EXPECT_GT(broken, 5);
    // Drops spilled, and sacks went back to the pool with what they held.
    EXPECT_GT(sunk, 10);
    // Crafts were taken and refunded.
    EXPECT_GT(crafted, 20);
    EXPECT_GT(refunded, 10);
    // Constructions were placed from recipes and items.
    EXPECT_GT(built, 20);
    // Placed tables were destroyed, taken back and upgraded.
    EXPECT_GT(destroyed, 10);
    // Some of them while a recipe placement was out: it was refunded first.
    EXPECT_GT(destroyRefunded, 0);
    EXPECT_GT(moved, 10);
    // (Fewer: the assembly site and the extractor take the wood and stone that tables and upgrades need.)
    EXPECT_GT(upgraded, 3);
    EXPECT_GT(delivered, 20);
    EXPECT_TRUE(log.Has("refused by the test"));
    // Boxes were rolled and the quick-slot bar used items.
    EXPECT_GT(rolled, 10);
    EXPECT_GT(quickUsed, 5);
    // The extractor made arrows from stone (less often: the chest and the loot container hold stone too).
    EXPECT_GT(extracted, 5);
    // Units were handed over through the item-transfer panel.
    EXPECT_GT(receiver->handed, 20);
    // Seeds were planted and crops gathered, and some date writes refused.
    EXPECT_GT(planted, 10);
    EXPECT_GT(harvested, 10);
    EXPECT_TRUE(log.Has("could not be stored"));
}

}  // namespace

#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/UI/ChestController.h"
#include "Game/UI/ChestUIController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"

namespace {

// The inventory grid and the chest panel over the inventory and a sample chest, as the inventory menu
// holds them.
class ScreenConservation : public StorageTests::StorageFixture {
protected:
    ScreenConservation() : StorageFixture(true) {
        inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Chests");
            auto* chests = host->AddComponent<Game::UI::ChestController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(chests)};
            auto* object = Engine::SceneObject::Create("SmallChest");
            object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(5101);
            chest = object->AddComponent<Game::Interaction::GameInteractables::ChestModule>();
            object->AddComponent<Patterns::ECS::GameEntity>()->SetBalanceId("SmallChest");
        }
        auto view = [](Engine::SceneObject* parent, const char* name, auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            auto* object = parent ? Engine::CreateChild(*parent, name) : Engine::SceneObject::Create(name);
            auto* v = object->AddComponent<T>();
            v->Reset();
            return v;
        };
        auto* ui = view(nullptr, "GameScreens", static_cast<Game::UI::GameUIManager*>(nullptr));
        auto* hud = view(ui->Owner(), "Hud", static_cast<Architecture::Core::View::UIController*>(nullptr));
        auto* player = view(ui->Owner(), "PlayerCanvas", static_cast<Game::UI::PlayerCanvasUIController*>(nullptr));
        auto* menu = view(player->Owner(), "InventoryMenu", static_cast<Game::UI::InventoryMenuUIController*>(nullptr));
        grid = view(menu->Owner(), "Grid", static_cast<Game::UI::InventoryUIController*>(nullptr));
        grid->_rootTransform = Engine::CreateChild(*grid->Owner(), "Slots");
        grid->_slotPrefab = Game::UI::InventoryUIController::CreateSlotTemplate(*grid->Owner());
        panel = view(menu->Owner(), "Chest", static_cast<Game::UI::ChestUIController*>(nullptr));
        panel->_rootTransform = Engine::CreateChild(*panel->Owner(), "Slots");
        panel->_slotPrefab = Game::UI::ChestUIController::CreateSlotTemplate(*panel->Owner());
        ui->panels = {Engine::Ref<Architecture::Core::View::UIController>(hud),
                      Engine::Ref<Architecture::Core::View::UIController>(player)};
        player->panels = {Engine::Ref<Architecture::Core::View::UIController>(menu)};
        menu->panels = {Engine::Ref<Architecture::Core::View::UIController>(panel)};
        ui->CollectChildren();
        Frame();
        Db()->Connection()->Execute("create table FailControl (Active integer)");
        Db()->Connection()->Execute("insert into FailControl values (0)");
        FailUpdatesWhen("(select Active from FailControl) = 1");
        FailInsertsWhen("(select Active from FailControl) = 1");
    }
    ~ScreenConservation() override { Game::UI::GameUIManager::OnChangeActive().Clear(); }

    // Units of each item over the inventory and the chest.
    std::map<int, int> Totals() {
        std::map<int, int> out;
        for (const auto& storage : {inventory, chest->Storage()})
            for (const auto& r : storage->AllRecords()) out[r->Id()] += r->Count();
        return out;
    }
    void Drop(Patterns::Portable::UI::UISlot::SimpleUISlot* from, Patterns::Portable::UI::UISlot::SimpleUISlot* to) {
        if (!from || !to) return;
        Engine::PointerData data;
        data.dragObject = from->Owner();
        if (auto* drop = to->Get<Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule>()) drop->OnDrop(data);
    }

    std::shared_ptr<StorageTests::ItemStorage> inventory;
    Game::Interaction::GameInteractables::ChestModule* chest = nullptr;
    Game::UI::InventoryUIController* grid = nullptr;
    Game::UI::ChestUIController* panel = nullptr;
};

// Drops between and within the grid and the chest panel, splits, destroys, take all and put all, some
// while the database refuses writes: no item is made or lost, a refused move leaves every row as it
// was, and a destroy removes exactly the stack it names.
TEST_F(ScreenConservation, ScreenOperationsKeepEveryItem) {
    using StorageTests::Item;
    inventory->Add(
        std::vector<StorageTests::ItemRecordPtr>{Item(StorageTests::kWood, 25, 0), Item(StorageTests::kWood, 12, 1),
                                                 Item(StorageTests::kStone, 9, 2), Item(StorageTests::kFiber, 4, 3)});
    chest->SetActiveChest(chest);
    ASSERT_TRUE(panel->IsActive());
    std::map<int, int> expected = Totals();
    std::mt19937 random(95);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto gridView = [&] { return grid->GetSlot(pick(static_cast<int>(grid->SlotCount()) - 1)); };
    auto chestView = [&] { return panel->SlotAt(pick(chest->Capacity())); };
    Testing::LogCapture log;
    int changed = 0;
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        const bool refuse = pick(6) == 0;
        Db()->Connection()->Execute(std::string("update FailControl set Active = ") + (refuse ? "1" : "0"));
        const auto before = CachedRows();
        switch (pick(7)) {
            case 0: Drop(gridView(), gridView()); break;
            case 1: Drop(gridView(), chestView()); break;
            case 2: Drop(chestView(), gridView()); break;
            case 3: Drop(chestView(), chestView()); break;
            case 4: grid->SplitRecord(Game::UI::InventoryUIController::RecordOf(gridView())); break;
            case 5:
                if (pick(2)) {
                    panel->TakeAll();
                } else {
                    panel->PutAll();
                }
                break;
            case 6:
                if (auto record = Game::UI::InventoryUIController::RecordOf(gridView());
                    record && !refuse && pick(4) == 0) {
                    const int id = record->Id(), count = record->Count();
                    grid->DeleteRecord(record);
                    expected[id] -= count;
                }
                break;
        }
        if (refuse) {
            EXPECT_EQ(CachedRows(), before);
        } else if (CachedRows() != before) {
            ++changed;
        }
        auto totals = Totals();
        std::erase_if(totals, [](const auto& e) { return e.second == 0; });
        std::erase_if(expected, [](const auto& e) { return e.second == 0; });
        ASSERT_EQ(totals, expected);
        ASSERT_EQ(CachedRows(), FileRows());
        for (const auto& storage : {inventory, chest->Storage()})
            for (const auto& r : storage->AllRecords()) ASSERT_TRUE(r->Count() >= 1 && r->Count() <= r->SlotLimit());
    }
    Db()->Connection()->Execute("update FailControl set Active = 0");
    EXPECT_GT(changed, 100);  // the run moved things, it did not only bounce off
}

}  // namespace

namespace {

// The lootbox roulette as the player uses it: boxes opened where they lie, rolled on screen (the
// panel sometimes hidden mid-roll and shown again), handed out through its inbox or inventory button,
// the inventory sometimes too full to take the result. One box unit leaves at the roll and its result
// (with a weapon's supply) arrives then; the hand-out only moves it.
class RouletteConservation : public StorageTests::StorageFixture {
protected:
    RouletteConservation() : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, 4);
        equip = AddEquipment();
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Lootboxes");
            lootboxes = host->AddComponent<Game::LootboxController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(lootboxes)};
            roulette = LootboxTests::BuildRoulette();
        }
        Frame();
    }
    ~RouletteConservation() override { Game::LootboxController::OnRecordChanged().Clear(); }
    std::shared_ptr<StorageTests::ItemStorage> Inbox() {
        return Game::InboxStorageController::Instance()->InboxStorage();
    }
    std::map<int, long long> Totals() {
        std::map<int, long long> out;
        for (const auto& storage : {inventory, Inbox()})
            for (const auto& r : storage->AllRecords()) out[r->Id()] += r->Count();
        std::erase_if(out, [](const auto& e) { return e.second == 0; });
        return out;
    }
    static std::map<int, long long> NonZero(std::map<int, long long> units) {
        std::erase_if(units, [](const auto& e) { return e.second == 0; });
        return units;
    }
    Patterns::Portable::UI::UISlot::ButtonUIModule* Button(int index) {
        int seen = 0;
        for (auto* m : roulette->view->Modules())
            if (auto* b = dynamic_cast<Patterns::Portable::UI::UISlot::ButtonUIModule*>(m); b && seen++ == index)
                return b;
        return nullptr;
    }

    std::shared_ptr<StorageTests::ItemStorage> inventory;
    Game::Character::EquipSystem::EquipController* equip = nullptr;
    Game::LootboxController* lootboxes = nullptr;
    Game::UI::OpenPackUIController* roulette = nullptr;
};

TEST_F(RouletteConservation, RollsAndHandOutsKeepEveryItem) {
    using State = Game::UI::OpenPackUIController::State;
    using StorageTests::Item;
    constexpr int kFoodBox = 19000001, kCrate = 21000003;
    std::mt19937 random(101);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::map<int, long long> expected;
    int rolled = 0, toInventory = 0, toInbox = 0, refusedInventory = 0, resumed = 0;
    for (int step = 0; step < 250; ++step) {
        SCOPED_TRACE(step);
        const int box = pick(2) ? kFoodBox : kCrate;
        auto storage = pick(2) ? inventory : Inbox();
        if (pick(3) == 0) {  // boxes arrive
            const int count = 1 + pick(2);
            auto left = storage->Add(Item(box, count));
            expected[box] += count - (left ? left->Count() : 0);
        }
        if (pick(4) == 0) {  // the inventory fills up with stones, or is emptied of them
            if (pick(2)) {
                auto left = inventory->Add(Item(StorageTests::kStone, 30));
                expected[StorageTests::kStone] += 30 - (left ? left->Count() : 0);
            } else if (auto stones = inventory->FilteredRecord(
                           [](const StorageTests::ItemRecord& r) { return r.Id() == StorageTests::kStone; })) {
                expected[StorageTests::kStone] -= stones->Count();
                inventory->Discard(stones, stones->Count());
            }
        }
        auto record = storage->FilteredRecord([box](const StorageTests::ItemRecord& r) { return r.Id() == box; });
        if (!record) continue;
        lootboxes->Initialize(record, storage);
        roulette->Initialize(lootboxes->GetBalance(record));
        roulette->SetCount(record);
        Frame();
        struct Draw {
            double u;
            double NextDouble() const { return u; }
        } draw{pick(1000) / 1000.0};
        roulette->StartOpen(draw);
        const auto result = roulette->Result();
        if (!result) {
            ASSERT_EQ(Totals(), NonZero(expected));
            continue;
        }
        ++rolled;
        expected[box] -= 1;
        expected[result->Id()] += result->Count();
        if (auto supply = equip->CreateSupply(result)) expected[supply->Id()] += Game::LootboxController::SupplyCount;
        ASSERT_EQ(Totals(), NonZero(expected));
        for (int frame = 0; frame < 60 * 120 && roulette->GetState() != State::Finished; ++frame) {
            if (frame == 20 && pick(4) == 0) {  // the panel hidden with its canvas for a while
                roulette->Owner()->SetActive(false);
                Frames(10);
                ASSERT_EQ(Totals(), NonZero(expected));
                roulette->Owner()->SetActive(true);
                ++resumed;
            }
            Frame();
        }
        ASSERT_EQ(roulette->GetState(), State::Finished);
        ASSERT_EQ(Totals(), NonZero(expected));
        const bool intoInventory = pick(2) == 1;
        if (intoInventory && !Button(2)->Button()->Interactable()) ++refusedInventory;
        Button(intoInventory ? 2 : 1)->Click();
        ++(intoInventory ? toInventory : toInbox);
        ASSERT_EQ(roulette->GetState(), State::Default);
        ASSERT_EQ(Totals(), NonZero(expected));
        for (const auto& s : {inventory, Inbox()})
            for (const auto& r : s->AllRecords()) ASSERT_TRUE(r->Count() >= 1 && r->Count() <= r->SlotLimit());
    }
    EXPECT_GT(rolled, 40);
    EXPECT_GT(toInventory, 10);
    EXPECT_GT(toInbox, 10);
    EXPECT_GT(refusedInventory, 0);
    EXPECT_GT(resumed, 2);
}

}  // namespace

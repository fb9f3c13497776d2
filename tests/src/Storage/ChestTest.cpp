// Chests and storage holders over a real slot database: take all and put all keep each source row's
// own remainder, a failed write moves nothing, the chest's storage is bound lazily, and the 10-slot
// holder binds on its first subscription.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Modules/GameInteractables/ChestInteraction.h"
#include "Game/Modules/GameInteractables/OpenUIController.h"
#include "Game/UI/ChestController.h"
#include "Game/UI/ChestUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "StorageFixture.h"
#include "engine/scenes/Templates.h"
#include "support/LogCapture.h"

using namespace StorageTests;
using Game::Interaction::GameInteractables::ChestModule;
using Game::Interaction::GameInteractables::StorageHandlerComponent;

namespace {

// Handler id under which the default chest's rows are stored. The move cases count up from it, and
// the random test gives the next id to its loot container.
constexpr int kChestId = 700;

// "slot:item x count" of every row, in row order.
std::vector<std::string> Rows(const ItemStorage& s) {
    std::vector<std::string> out;
    // Nothing is sorted, so the expected lists depend on table order: the put all case leaves slot
    // 11 listed before slot 10 because that row was written first. A row without a slot shows "-".
    for (const auto& r : s.AllRecords())
        out.push_back((r->SlotId() ? std::to_string(*r->SlotId()) : std::string("-")) + ":" + std::to_string(r->Id()) +
                      "x" + std::to_string(r->Count()));
    return out;
}

// Builds chests as scene entities whose rows live in the slot database under the chest's handler
// id, next to an inventory stored under id 0. Tests write rows straight into a storage, act
// through the chest, and then compare the rows on both sides.
class Chest : public StorageFixture {
protected:
    Chest() : StorageFixture(true) {}

    // A chest entity (its storage registered beforehand with `slots`, as a placed construction's).
    ChestModule* MakeChest(std::optional<int> slots, int id = kChestId) {
        // With nullopt nothing is registered here, which leaves the chest to bind its storage
        // itself on first use.
        if (slots) model->GetOrCreateStorage(id, *slots);
        ChestModule* chest = nullptr;
        {
            // The id, the module and the entity all go on within one batch, and Frame() runs after
            // it closes, so no frame steps a half-built chest.
            Engine::Runtime::Batch batch(*runtime);
            auto* object = Engine::SceneObject::Create("Chest");
            object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
            chest = object->AddComponent<ChestModule>();
            object->AddComponent<Patterns::ECS::GameEntity>();
        }
        Frame();
        return chest;
    }
    std::shared_ptr<ItemStorage> Inventory(int slots) { return model->GetOrCreateStorage(0, slots); }
};

// One move with the rows before and after it. putAll moves from the inventory to the chest, and
// otherwise the chest is emptied into the inventory. The slot counts set how much room the target
// has, and the expected strings use the format of Rows().
struct MoveCase {
    const char* name;
    bool putAll;
    int inventorySlots;
    int chestSlots;
    std::vector<ItemRecordPtr> inventory;  // written as they are, in this order
    std::vector<ItemRecordPtr> chest;
    std::vector<std::string> inventoryAfter;
    std::vector<std::string> chestAfter;
};

TEST_F(Chest, TakeAllAndPutAllMoveRowByRowAndKeepEachRowsRemainder) {
    // After the item id, Item takes count, slot, stack limit and handler id. In the case of two
    // partly fitting rows, each inventory stack of 25 has room for 5: the chest's 20 keeps 15 and
    // its 10 keeps 5. Had the first row filled both stacks, the remainders would be 10 and 10. In
    // the put all case the rows are written out of slot order, so a move in table order would
    // carry slots 11 and 10 across and fail.
    const std::vector<MoveCase> cases = {
        {"take all of three rows fills the inventory's lowest slots in the chest's table order",
         false,
         10,
         10,
         {},
         {Item(kStone, 4, 5, 30, kChestId), Item(kWood, 7, 2, 30, kChestId), Item(kArrow, 9, 8, 30, kChestId)},
         {"0:11000002x4", "1:11000001x7", "2:17000001x9"},
         {}},
        {"a chest row does not top up a stack of its item at another slot",
         false,
         10,
         10,
         {Item(kWood, 5, 0)},
         {Item(kWood, 3, 4, 30, kChestId)},
         {"0:11000001x5", "1:11000001x3"},
         {}},
        {"a row of 25 with room for 10 keeps 15",
         false,
         2,
         10,
         {Item(kWood, 20, 0), Item(kStone, 30, 1)},
         {Item(kWood, 25, 0, 30, kChestId)},
         {"0:11000001x30", "1:11000002x30"},
         {"0:11000001x15"}},
        {"two rows of one item that fit in part keep their own remainders",
         false,
         2,
         10,
         {Item(kWood, 25, 0), Item(kWood, 25, 1)},
         {Item(kWood, 20, 0, 30, kChestId), Item(kWood, 10, 1, 30, kChestId)},
         {"0:11000001x30", "1:11000001x30"},
         {"0:11000001x15", "1:11000001x5"}},
        {"put all of 12 rows into an empty 10-slot chest moves the ten lowest slots",
         true,
         12,
         10,
         {Item(kWood, 1, 11), Item(kWood, 2, 3), Item(kStone, 3, 0), Item(kStone, 4, 10), Item(kFiber, 5, 1),
          Item(kFiber, 6, 2), Item(kAxe, 1, 4, 1), Item(kArrow, 8, 5), Item(kArrow, 9, 6), Item(kArrow, 10, 7),
          Item(kArrow, 11, 8), Item(kArrow, 12, 9)},
         {},
         {"11:11000001x1", "10:11000002x4"},
         {"0:11000002x3", "1:11000003x5", "2:11000003x6", "3:11000001x2", "4:13000001x1", "5:17000001x8",
          "6:17000001x9", "7:17000001x10", "8:17000001x11", "9:17000001x12"}},
    };
    int id = kChestId;
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Raised before use, so the cases run on ids from 701 up and no chest sees the rows an
        // earlier case left behind.
        ++id;
        // Each case has its own inventory rows and chest id.
        Inventory(c.inventorySlots)->DeleteStorage();
        // GetOrCreateStorage can hand back the storage of an earlier case, so the size is set
        // outright: the cases need 10, 2 or 12 slots.
        Inventory(c.inventorySlots)->SetSize(c.inventorySlots);
        // Copies are written so that storing a row cannot alter the case table.
        for (auto& r : c.inventory) Inventory(c.inventorySlots)->WriteRecord(r->Copy());
        ChestModule* chest = MakeChest(c.chestSlots, id);
        for (auto& r : c.chest) {
            auto row = r->Copy();
            // The table names kChestId, but this case's chest has its own id; without the change
            // the row would belong to another handler.
            row->SetHandlerId(id);
            chest->Storage()->WriteRecord(row);
        }
        // The rows that went in whole leave their source in one list delete.
        ItemStorage& source = c.putAll ? *Inventory(c.inventorySlots) : *chest->Storage();
        int sourceChanges = 0;
        const auto token = source.OnStorageChanged.Add([&] { ++sourceChanges; });
        // True also when just a part fits, as with the row of 25 that leaves 15 behind.
        EXPECT_TRUE(c.putAll ? chest->PutAll() : chest->TakeAll());
        EXPECT_EQ(Rows(*Inventory(c.inventorySlots)), c.inventoryAfter);
        EXPECT_EQ(Rows(*chest->Storage()), c.chestAfter);
        // At most one rather than exactly one, because a case may have no row that leaves whole:
        // in the two cases with remainders, each source row stays with a smaller count.
        EXPECT_LE(sourceChanges, 1);
        // The handler refers to a counter local to this pass of the loop, while the inventory
        // storage is used again in the next one, so it has to be removed here.
        source.OnStorageChanged.Remove(token);
        EXPECT_EQ(CachedRows(), FileRows());
    }
}

TEST_F(Chest, AFailedWriteBackMovesNothing) {
    auto inventory = Inventory(2);
    inventory->WriteRecord(Item(kWood, 20, 0));
    inventory->WriteRecord(Item(kStone, 30, 1));
    ChestModule* chest = MakeChest(10);
    chest->Storage()->WriteRecord(Item(kWood, 25, 0, 30, kChestId));
    chest->Storage()->WriteRecord(Item(kFiber, 4, 1, 30, kChestId));
    // The wood stack has room for 10, so the chest's row of 25 must be written back as 15, and
    // that update is refused. Topping up the inventory row from 20 to 30 is not, since its handler
    // id is 0, so the unchanged rows below show that the whole move is undone and not just the
    // failing half.
    FailUpdatesWhen("NEW.HandlerId = " + std::to_string(kChestId));
    Testing::LogCapture log;
    EXPECT_FALSE(chest->TakeAll());
    EXPECT_EQ(Rows(*inventory), (std::vector<std::string>{"0:11000001x20", "1:11000002x30"}));
    EXPECT_EQ(Rows(*chest->Storage()), (std::vector<std::string>{"0:11000001x25", "1:11000003x4"}));
    EXPECT_EQ(CachedRows(), FileRows());
}

TEST_F(Chest, TheStorageIsBoundOnFirstUseAndFollowsTheEntitysId) {
    ChestModule* chest = MakeChest(std::nullopt);
    // An unbound chest reports that it is not empty; the true answer comes once Storage() has been
    // called.
    EXPECT_FALSE(chest->IsEmpty());  // never opened
    Testing::LogCapture log;
    auto storage = chest->Storage();
    EXPECT_EQ(log.Count("[ChestModule] Create Storage Chest | 700"), 1);
    EXPECT_EQ(storage->Limit(), 0);  // no design record: capacity 0
    EXPECT_TRUE(chest->IsEmpty());
    EXPECT_EQ(model->GetStorage(kChestId), storage);

    // A restored id: the same storage now shows the rows of the new id.
    ItemStorage(900, 5).WriteRecord(Item(kWood, 2, 0, 30, 900));
    // Changes the id behind the module's back, as a load would. Callers may already hold the
    // storage, so the same object must switch to the new id's rows instead of being replaced.
    chest->GameIdentifier()->SetHandlerId(900);
    EXPECT_EQ(chest->Storage(), storage);
    EXPECT_EQ(Rows(*storage), std::vector<std::string>{"0:11000001x2"});
    EXPECT_FALSE(chest->IsEmpty());

    // The relay follows the bound storage only.
    int deleted = 0;
    chest->OnRecordDelete.Add([&](const ItemRecordPtr&) { ++deleted; });
    storage->Delete(storage->AllRecords().front());
    chest->ResetStorage();
    // The first delete emptied the storage, so a fresh row is needed before front() can be called
    // again. ResetStorage has cut the relay by then, and deleting this row must leave the count at
    // 1.
    ItemStorage(900, 5).WriteRecord(Item(kWood, 2, 0, 30, 900));
    storage->Delete(storage->AllRecords().front());
    EXPECT_EQ(deleted, 1);
}

TEST_F(Chest, AHolderBindsItsTenSlotStorageOnTheFirstSubscriptionAndRefusesAnother) {
    StorageHandlerComponent* holder = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("Box");
        object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(800);
        holder = object->AddComponent<StorageHandlerComponent>();
        object->AddComponent<Patterns::ECS::GameEntity>();
    }
    Frame();
    // Nothing is bound by creating the holder or by running a frame; the subscription in the next
    // step does it.
    EXPECT_EQ(holder->BoundStorage(), nullptr);
    const auto token = holder->AddOnRecordDelete([](const ItemRecordPtr&) {});
    const auto storage = holder->BoundStorage();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->HandlerId(), 800);
    EXPECT_EQ(storage->Limit(), 10);
    EXPECT_EQ(model->GetStorage(800), storage);
    // Other handlers may be attached to the storage too, so the test compares counts before and
    // after instead of expecting exactly one.
    const std::size_t handlers = storage->OnRecordDelete.Count();
    EXPECT_GE(handlers, 1u);
    holder->RemoveOnRecordDelete(token);
    EXPECT_EQ(storage->OnRecordDelete.Count(), handlers - 1);

    Testing::LogCapture log;
    // The refusal is a log line, not an exception, and the holder goes on with the storage it
    // bound first.
    holder->SetStorage(std::make_shared<ItemStorage>(801, 3));
    EXPECT_EQ(log.Count("[StorageHandlerComponent] SetStorage is not supported"), 1);
    EXPECT_EQ(holder->Storage(), storage);
}

// The screens a chest opens: the playing screen, and the player canvas with its inventory menu and
// chest panel; the chest controller on its start list.
class ChestScreens : public Chest {
protected:
    ChestScreens() {
        {
            // Builds the whole tree in one batch. The panels lists are filled by hand and mirror
            // the nesting: the root knows the playing screen and the canvas, the canvas its menu,
            // and the menu the chest panel.
            Engine::Runtime::Batch batch(*runtime);
            auto* screens = Engine::SceneObject::Create("GameScreens");
            ui = screens->AddComponent<Game::UI::GameUIManager>();
            hud = Engine::CreateChild(*screens, "Hud")->AddComponent<Game::UI::GameCanvasUIController>();
            hud->Reset();
            canvas = Engine::CreateChild(*screens, "PlayerCanvas")->AddComponent<Game::UI::PlayerCanvasUIController>();
            canvas->Reset();
            menu = Engine::CreateChild(*canvas->Owner(), "InventoryMenu")
                       ->AddComponent<Game::UI::InventoryMenuUIController>();
            menu->Reset();
            panel = Engine::CreateChild(*menu->Owner(), "Chest")->AddComponent<Game::UI::ChestUIController>();
            panel->Reset();
            ui->panels = {Engine::Ref<Architecture::Core::View::UIController>(hud),
                          Engine::Ref<Architecture::Core::View::UIController>(canvas)};
            canvas->panels = {Engine::Ref<Architecture::Core::View::UIController>(menu)};
            menu->panels = {Engine::Ref<Architecture::Core::View::UIController>(panel)};
            // Called once every screen is attached and every panels list is filled, so that the
            // root collects a complete tree.
            ui->CollectChildren();
            auto* host = Engine::SceneObject::Create("Chests");
            controller = host->AddComponent<Game::UI::ChestController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller)};
        }
        Frames(2);
    }

    // Plain pointers to components that live on the scene objects made above; the fixture does not
    // delete them.
    Game::UI::GameUIManager* ui = nullptr;
    Game::UI::GameCanvasUIController* hud = nullptr;
    Game::UI::PlayerCanvasUIController* canvas = nullptr;
    Game::UI::InventoryMenuUIController* menu = nullptr;
    Game::UI::ChestUIController* panel = nullptr;
    Game::UI::ChestController* controller = nullptr;
};

TEST_F(ChestScreens, TheChestOptionOpensTheChestPanelAndSelectsTheChest) {
    ChestModule* chest = MakeChest(10);
    auto* option = chest->Get<Game::Interaction::GameInteractables::ChestInteraction>();
    ASSERT_NE(option, nullptr);  // created and bound when the module initialized
    EXPECT_EQ(option->MenuName(), "Chest");
    EXPECT_FLOAT_EQ(option->InteractTime(), 0.25f);
    // A list rather than the last chest, so that a selection raised twice for one use would fail
    // the comparison.
    std::vector<ChestModule*> selected;
    controller->OnChestSelected.Add([&](ChestModule* c) { selected.push_back(c); });
    int relayed = 0;
    controller->OnChestUpdated.Add([&] { ++relayed; });
    option->Use();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(hud->IsActive());
    EXPECT_EQ(selected, std::vector<ChestModule*>{chest});
    EXPECT_EQ(controller->ActiveChest(), chest);
    // The change is made on the storage, not through the controller, so the count shows that the
    // controller relays updates of the chest it selected.
    chest->Storage()->Add(std::vector<ItemRecordPtr>{Item(kWood, 2)});
    EXPECT_EQ(relayed, 1);
    // Closing from the chest itself brings the playing screen back, which the next part relies on
    // to see that a loose option changes nothing.
    chest->CloseUI();
    EXPECT_TRUE(hud->IsActive());

    // An option bound to no chest opens nothing.
    auto* loose =
        Engine::SceneObject::Create("Loose")->AddComponent<Game::Interaction::GameInteractables::ChestInteraction>();
    Testing::LogCapture log;
    loose->Use();
    EXPECT_EQ(log.Count("[ChestInteractable]:: Use ::Entity Null!"), 1);
    EXPECT_TRUE(hud->IsActive());
}

TEST_F(ChestScreens, TheOpenOptionOpensOnlyScreenControllersFoundBelowTheRoot) {
    auto* option =
        Engine::SceneObject::Create("Sign")->AddComponent<Game::Interaction::GameInteractables::OpenUIController>();
    struct Case {
        const char* type;
        const char* logged;  // none: the screen opens
    };
    // The full and the short type name both open the menu. ChestModule is a real type but not a
    // screen below the root, so it is reported like an unknown name, while LootUIController ends
    // in a different message.
    for (const Case c : {Case{"Game.UI.InventoryMenuUIController", nullptr}, Case{"InventoryMenuUIController", nullptr},
                         Case{"", "Null reference"}, Case{"NoSuchScreen", "Null reference"},
                         Case{"Game.Interaction.GameInteractables.ChestModule", "Null reference"},
                         Case{"Game.Core.Development.Systems.LootUIController", "No Controller"}}) {
        SCOPED_TRACE(c.type);
        // Each case must start on the playing screen. Without this, the menu opened by the first
        // two cases would still be showing, and the check that a failed option leaves the playing
        // screen active would fail.
        ui->SetActiveController<Game::UI::GameCanvasUIController>();
        option->UIControllerType = c.type;
        Testing::LogCapture log;
        option->Use();
        if (c.logged) {
            EXPECT_EQ(log.Count(c.logged), 1);
            EXPECT_TRUE(hud->IsActive());
        } else {
            EXPECT_TRUE(log.At(Engine::LogLevel::Exception).empty());
            // The menu sits inside the player canvas, so opening it has to activate its parent as
            // well.
            EXPECT_TRUE(canvas->IsActive());
            EXPECT_TRUE(menu->IsActive());
        }
    }
}

}  // namespace

namespace {

// No take all, put all or row drag between the inventory, a chest and a loot container makes or loses
// an item, also while the database refuses some writes.
TEST_F(Chest, RandomTakesPutsAndDragsKeepEveryItem) {
    auto inventory = Inventory(8);
    ChestModule* chest = MakeChest(6);
    auto container = model->GetOrCreateStorage(kChestId + 1, 10);
    Game::Core::Development::Systems::LootSystem* loot =
        Engine::SceneObject::Create("Loot")->AddComponent<Game::Core::Development::Systems::LootSystem>();
    // A one-row table serves as a switch that the failure conditions read, so refusals can be
    // turned on and off per step without replacing them.
    Db()->Connection()->Execute("create table FailControl (Active integer)");
    Db()->Connection()->Execute("insert into FailControl values (0)");
    // While the switch is 1, updates to an even count and inserts of a count divisible by 3 are
    // refused. An update to 15 passes and one to 16 does not, so a move over several rows can fail
    // after some of its writes went through.
    FailUpdatesWhen("(select Active from FailControl) = 1 and NEW.Count % 2 = 0");
    FailInsertsWhen("(select Active from FailControl) = 1 and NEW.Count % 3 = 0");
    // A fixed seed repeats the same sequence on each run with the same standard library, so a
    // reported step can be reproduced.
    std::mt19937 random{77u};
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const std::vector<std::shared_ptr<ItemStorage>> storages = {inventory, chest->Storage(), container};
    const int ids[] = {kWood, kStone, kArrow};
    // Items that should exist per id, over all storages together. Adding is the one operation that
    // changes it; takes, puts and drags must leave the sums alone.
    std::map<int, long long> expected;
    auto totals = [&] {
        std::map<int, long long> out;
        // Sums the database rows directly rather than asking the storages, so an error in their
        // own bookkeeping cannot hide a loss.
        auto& s = Db()->Connection()->Prepare("select Id, sum(Count) from ItemRecord group by Id");
        while (s.Step())
            if (s.Int64(1) != 0) out[static_cast<int>(s.Int64(0))] = s.Int64(1);
        return out;
    };
    for (int step = 0; step < 400; ++step) {
        // Refusals are on in about one step out of three.
        Db()->Connection()->Execute(std::string("update FailControl set Active = ") + (pick(0, 2) == 0 ? "1" : "0"));
        ItemStorage& s = *storages[static_cast<std::size_t>(pick(0, 2))];
        const int op = pick(0, 5);
        if (op == 0) {
            auto record = Item(ids[pick(0, 2)], pick(1, 40));
            // Read before Add, which may change the record it is given. What comes back is the
            // part not stored, or null if none is left: 40 with 12 returned adds 28 to the
            // expectation.
            const int count = record->Count();
            auto left = s.Add(record);
            expected[record->Id()] += count - (left ? left->Count() : 0);
        } else if (op == 1) {
            chest->TakeAll();
        } else if (op == 2) {
            chest->PutAll();
        } else if (op == 3) {
            loot->TakeAll(container);
        } else if (auto rows = s.AllRecords(); !rows.empty()) {
            ItemStorage& target = *storages[static_cast<std::size_t>(pick(0, 2))];
            // Operations 4 and 5 both end here, so drags come up twice as often as any other
            // operation. The target may be the source itself, and its slot may be taken.
            s.Move(rows[static_cast<std::size_t>(pick(0, static_cast<int>(rows.size()) - 1))], target,
                   pick(0, target.Limit() - 1), true);
        }
        Db()->Connection()->Execute("update FailControl set Active = 0");
        SCOPED_TRACE("step " + std::to_string(step) + ", op " + std::to_string(op));
        std::map<int, long long> want;
        // An add that was refused entirely leaves an entry of 0 in expected. totals() drops zero
        // sums, so they are dropped here too before comparing.
        for (const auto& [id, n] : expected)
            if (n != 0) want[id] = n;
        ASSERT_EQ(totals(), want);
        ASSERT_EQ(CachedRows(), FileRows());
    }
    // Proves that some writes really were refused; without it the run could pass having tried
    // nothing but successful moves.
    EXPECT_TRUE(log.Has("refused by the test"));
}

}  // namespace

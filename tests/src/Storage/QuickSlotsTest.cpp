// The quick-slot bar: filling from pick-ups, following the inventory, the drop onto a view, the use
// through the context menu, its save key and its read-back, and the armour's bonus slots.
#include <gtest/gtest.h>

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsManager.h"
#include "Game/Drop/DropManager.h"
#include "Game/UI/ContextMenuController.h"
#include "StorageFixture.h"
#include "engine/scenes/Templates.h"
#include "engine/serialization/XmlSerializer.h"
#include "support/LogCapture.h"

using namespace StorageTests;
using Game::QuickSlots::QuickSlotsManager;
using Game::QuickSlots::QuickSlotsModel;
using Game::QuickSlots::QuickSlotsUIController;

namespace {

using Entries = std::vector<std::string>;

// Drives one quick-slot bar inside a small live scene and checks it from two sides: the entries
// the model holds and the texts its two rows show. Storage 0 is the inventory behind the bar;
// pick-ups reach the bar through the drop event, while deletions reach it through the storage
// itself. An entry refers to one stack, but a row's text gives the total of that item in the
// inventory, so the two numbers can differ. Most checks run right after the action with no frame
// between, so the updates have to be synchronous.
constexpr int kBow = 13000003;
constexpr int kBerry = 10000001;        // Feed
constexpr int kHat = 12000001;          // Armour
constexpr int kWater = 14000001;        // Consumable
constexpr int kHerb = 14000005;         // Consumable
constexpr int kBigBackpack = 12020006;  // two bonus quick slots

// Holds raw pointers into the scene, so a test that destroys the manager has to fetch its model,
// and the inventory if the registry went too, again before using the helpers.
class QuickSlotsTest : public StorageFixture {
protected:
    // The base constructor has already placed the registry and run its first frame, so storage 0
    // can be created here with 11 slots, before any part of the bar looks for it.
    QuickSlotsTest() : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, 11);
        Engine::SceneObject::Create("Inventory")->AddComponent<Game::Inventory::PlayerStorageSizeController>();
        Engine::SceneObject::Create("Menu")->AddComponent<Game::UI::ContextMenuController>();
        {
            // The rows are handed to the manager after it is added, so all of this stays in one
            // batch, like a scene load, and the manager's first steps come after both rows are
            // set.
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("QuickSlots");
            play = Row(*host, "Play", true);
            screen = Row(*host, "Screen", false);
            manager = host->AddComponent<QuickSlotsManager>();
            manager->_uiController = play;
            manager->_inventoryController = screen;
        }
        Frame();
        // Read only after the frame, once the manager has gone through its first-frame steps.
        bar = manager->Model();
    }
    // The counter is static and would carry bonus slots from one test into the next.
    ~QuickSlotsTest() override { Game::Inventory::PlayerStorageSizeController::EquipAdditiveSlots = 0; }

    // Content_Root has to exist before the spawner is reset, and the spawner before the row is
    // added. The use flag decides what a click means: in the play row it asks to use the item, in
    // the inventory row it takes the item off the bar.
    static QuickSlotsUIController* Row(Engine::SceneObject& parent, const char* name, bool use) {
        auto* object = Engine::CreateChild(parent, name);
        Engine::CreateChild(*object, "Content_Root");
        auto* spawner = object->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        spawner->Reset();
        auto* row = object->AddComponent<QuickSlotsUIController>();
        row->IsUse = use;
        row->slotTemplate = QuickSlotsUIController::CreateSlotTemplate(*object, "QuickSlot");
        return row;
    }
    // Picks the item up as the drop manager reports it.
    void PickUp(int id, int count) {
        // The record is stored before the event is raised, so the inventory already holds the item
        // when the bar hears of it. A null result from Add means that nothing was left over;
        // otherwise the assertion leaves this helper without raising the event, and the calling
        // test carries on.
        auto record = ItemRecord::Builder::CreateRecord(id, count);
        ASSERT_EQ(inventory->Add(record), nullptr);
        Game::Drop::DropManager::OnGotDrop().Raise({record});
    }
    // "id:count" per entry, "-" for an empty one.
    Entries Bar() const {
        // Shows the count of the stack the entry refers to, not the inventory total: with arrows
        // stored as 30 and 5, this gives 17000001:30 while the rows show 35.
        std::vector<std::string> out;
        for (const auto& e : bar->AvailableSlots())
            out.push_back(e ? std::to_string(e->Id()) + ":" + std::to_string(e->Count()) : "-");
        return out;
    }
    std::string Saved() {
        std::string text;
        DataBaseManager::DataBasePrefs()->TryGetKey(QuickSlotsModel::SAVE_DATA_KEY, text);
        return text;
    }
    // Yields a single stack even if the item has several; for arrows stored as 30 and 5, the first
    // deletion takes the 30 and the next one the 5.
    ItemRecordPtr Stored(int id) {
        return inventory->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
    }

    std::shared_ptr<ItemStorage> inventory;
    QuickSlotsUIController* play = nullptr;
    QuickSlotsUIController* screen = nullptr;
    QuickSlotsManager* manager = nullptr;
    QuickSlotsModel* bar = nullptr;
};

// The steps share one inventory and one bar, so each expected state builds on those before it and
// the steps cannot be reordered or run alone.
TEST_F(QuickSlotsTest, TheBarFollowsPickUpsAndTheInventory) {
    const std::string axe = std::to_string(kAxe) + ":1";
    const std::string bow = std::to_string(kBow) + ":1";
    const std::string water = std::to_string(kWater);
    const std::string arrow = std::to_string(kArrow);
    // An empty texts list skips the comparison with the rows; the entries are compared in each
    // step.
    struct Step {
        const char* what;
        std::function<void()> act;
        Entries entries;
        std::vector<std::string> texts;
    };
    // Opened before the first step, so the check after the loop covers the whole run, including
    // the pick-up that finds the bar full.
    Testing::LogCapture log;
    const std::vector<Step> steps = {
        {"a new game", [] {}, {"-", "-", "-", "-"}, {"", "", "", ""}},
        {"a weapon goes into slot 0", [&] { PickUp(kAxe, 1); }, {axe, "-", "-", "-"}, {"1", "", "", ""}},
        {"a second weapon into slot 1", [&] { PickUp(kBow, 1); }, {axe, bow, "-", "-"}, {"1", "1", "", ""}},
        {"more of the first adds nothing", [&] { PickUp(kAxe, 1); }, {axe, bow, "-", "-"}, {"2", "1", "", ""}},
        {"food, resources and armour never",
         [&] {
             PickUp(kBerry, 3);
             PickUp(kWood, 3);
             PickUp(kHat, 1);
         },
         {axe, bow, "-", "-"},
         {"2", "1", "", ""}},
        {"a consumable and a supply fill the bar",
         [&] {
             PickUp(kWater, 4);
             PickUp(kArrow, 30);
             // A stack of arrows ends at 30, so these 5 open a second stack. The slot keeps
             // pointing at the first, which is why the entry says 30 and the text 35.
             PickUp(kArrow, 5);
         },
         {axe, bow, water + ":4", arrow + ":30"},
         {"2", "1", "4", "35"}},
        {"a full bar refuses silently", [&] { PickUp(kHerb, 2); }, {axe, bow, water + ":4", arrow + ":30"}, {}},
        {"the first stack leaves: the slot moves onto the second",
         [&] { inventory->Delete(Stored(kArrow)); },
         {axe, bow, water + ":4", arrow + ":5"},
         {"2", "1", "4", "5"}},
        {"the last stack leaves: the item stays with count 0",
         [&] { inventory->Delete(Stored(kArrow)); },
         {axe, bow, water + ":4", arrow + ":0"},
         {"2", "1", "4", "0"}},
        {"a later pick-up shows its count in that slot",
         [&] { PickUp(kArrow, 7); },
         {axe, bow, water + ":4", arrow + ":0"},
         {"2", "1", "4", "7"}},
        {"the inventory row takes an item off the bar",
         [&] { screen->Views()[1]->ButtonModule()->Click(); },
         {axe, "-", water + ":4", arrow + ":0"},
         {"2", "", "4", "7"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Bar(), step.entries);
        if (!step.texts.empty()) {
            // Both rows draw the same model, so a change made through one has to appear in the
            // other at once.
            EXPECT_EQ(play->Texts(), step.texts);
            EXPECT_EQ(screen->Texts(), step.texts);
        }
    }
    EXPECT_FALSE(log.Has("Index out of range"));
}

TEST_F(QuickSlotsTest, DropsOntoTheBarAndTheUse) {
    // Fills the four slots in this order: axe 0, bow 1, water 2, arrow 3.
    for (int id : {kAxe, kBow, kWater, kArrow}) PickUp(id, 1);
    // Added without the drop event, so the herb is in the inventory but not on the bar and can be
    // dragged there. The count of 3 lets the use below leave 2.
    ASSERT_EQ(inventory->Add(Item(kHerb, 3)), nullptr);
    auto* drag = Engine::SceneObject::Create("Dragged")
                     ->AddComponent<Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule>();
    Testing::LogCapture log;
    // The bar in play is full: "the first empty slot" is out of range.
    drag->InitializeDrag(Stored(kHerb));
    // On the play row the view under the drop does not choose the slot; the first empty one does,
    // and a full bar has none, hence the index -1 in the log.
    manager->HandleDragAndDrop(drag, play->Views()[2]);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Index out of range -1"));
    EXPECT_TRUE(log.Has("[QuickSlots] -> HandleDrop "));
    // Onto a view of the inventory row: that slot.
    manager->HandleDragAndDrop(drag, screen->Views()[2]);
    // The herb has replaced the water that was in slot 2.
    EXPECT_EQ(bar->GetRecordIndex(2)->Id(), kHerb);
    // An item already on the bar changes nothing; a drag without a record is logged.
    manager->HandleDragAndDrop(drag, screen->Views()[0]);
    // The herb is already in slot 2, so dropping it on slot 0 neither moves it nor pushes out the
    // axe.
    EXPECT_EQ(bar->GetRecordIndex(0)->Id(), kAxe);
    // The drag carries a plain string here, so no item record can be read from it.
    drag->InitializeDrag(std::string("no record"));
    manager->HandleDragAndDrop(drag, screen->Views()[0]);
    EXPECT_TRUE(log.Has("[QuickSlots] -> HandleDrop  All"));

    // Using asks first; confirming uses a stack of the item through the context menu.
    std::vector<int> used;
    // These events are static and the handlers refer to a local list and to this fixture, so both
    // are cleared at the end of the test.
    Game::UI::ContextMenuController::OnUseFinished().Add([&](const ItemRecordPtr& r) { used.push_back(r->Id()); });
    // The eating itself is supplied here: one piece is discarded from the stack the menu passes
    // on.
    Game::UI::ContextMenuController::OnEat().Add([&](const ItemRecordPtr& r) { inventory->Discard(r, 1); });
    play->Views()[2]->ButtonModule()->Click();
    EXPECT_TRUE(used.empty());
    // Declining ends the question without a use, so the slot is clicked again before confirming.
    play->Confirm(false);
    EXPECT_TRUE(used.empty());
    play->Views()[2]->ButtonModule()->Click();
    play->Confirm(true);
    EXPECT_EQ(used, std::vector<int>{kHerb});
    // One confirmed use took one of the 3 herbs; the declined question cost nothing.
    EXPECT_EQ(Stored(kHerb)->Count(), 2);
    Game::UI::ContextMenuController::OnUseFinished().Clear();
    Game::UI::ContextMenuController::OnEat().Clear();
}

TEST_F(QuickSlotsTest, SavedIdsAndTheirReadBack) {
    PickUp(kAxe, 1);
    // Raises the game's save event instead of calling the manager, so its subscription is tested
    // as well.
    Patterns::SaveSystems::SaveController::OnSave().Raise("test", 1);
    const auto saved = Engine::XmlSerializer::Deserialize<QuickSlotsModel::SavedData>(Saved());
    ASSERT_TRUE(saved);
    // Only ids are saved, one per slot, with -1 for an empty slot; counts come from the inventory
    // on reading back.
    EXPECT_EQ(saved.Value().SaveId, (std::vector<std::int32_t>{kAxe, -1, -1, -1}));
    // The stored text itself, as other readers of the slot expect it.
    EXPECT_EQ(Saved(),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<SavedData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <SaveId>\n"
              "    <int>" +
                  std::to_string(kAxe) +
                  "</int>\n"
                  "    <int>-1</int>\n"
                  "    <int>-1</int>\n"
                  "    <int>-1</int>\n"
                  "  </SaveId>\n"
                  "</SavedData>");

    // A null logged text means that the case expects no particular message.
    struct Case {
        const char* what;
        std::string text;
        Entries entries;
        const char* logged;
    };
    const std::string axe = std::to_string(kAxe) + ":1";
    const std::string doc = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<SavedData>\n  <SaveId>\n";
    // The first two cases expect the axe that the pick-up above put in slot 0, so they have to run
    // before the third, which replaces the bar. That one reads -1, axe, 13000009, -1, axe, -1:
    // slot 1 gets the axe, slot 2 stays empty because the inventory has no 13000009, and the last
    // two entries fall outside the four slots.
    const std::vector<Case> cases = {
        {"nothing saved keeps the bar", "", {axe, "-", "-", "-"}, "[QuickSlotsManager] Load : empty str"},
        {"an unreadable text keeps the bar",
         "<SavedData><SaveId>",
         {axe, "-", "-", "-"},
         "[QuickSlotsManager]  loadedData == null"},
        {"six saved entries into four slots, with whitespace between elements",
         doc + "    <int>-1</int>\n    <int>" + std::to_string(kAxe) +
             "</int>\n    <int>13000009</int>\n    <int>-1</int>\n    <int>" + std::to_string(kAxe) +
             "</int>\n    <int>-1</int>\n  </SaveId>\n</SavedData>",
         {"-", axe, "-", "-"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataBaseManager::DataBasePrefs()->WriteKey(QuickSlotsModel::SAVE_DATA_KEY, c.text);
        // A fresh capture for each case, so a message from an earlier one cannot satisfy this
        // check.
        Testing::LogCapture log;
        manager->OnLoadHandler(1);
        EXPECT_EQ(Bar(), c.entries);
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.logged));
        }
    }
}

// As in the game scene: the bar is enabled while the scene loads, before the registry has its model.
TEST_F(QuickSlotsTest, ABarLoadedWithTheRegistryFollowsTheInventory) {
    // The rows are children of this object and go with it, so play, screen and bar must not be
    // used until they are set again; this test renews only the bar.
    runtime->DestroyImmediate(manager->Owner());
    runtime->DestroyImmediate(Engine::Runtime::Current().FindObject("ItemStorages"));
    {
        Engine::Runtime::Batch batch(*runtime);
        PlaceRegistry();
        // This manager gets no rows, so only its model is checked below.
        manager = Engine::SceneObject::Create("QuickSlots")->AddComponent<QuickSlotsManager>();
    }
    Testing::LogCapture log;
    Frame();
    EXPECT_FALSE(log.Has("No inventory"));
    bar = manager->Model();
    // Taken from the game's own accessor, because the storage made in the constructor belonged to
    // the destroyed registry.
    inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    ASSERT_TRUE(inventory);
    PickUp(kArrow, 3);
    inventory->Delete(Stored(kArrow));
    // The count of 0 is the proof: a bar that did not listen to the new storage would still show
    // 3.
    EXPECT_EQ(Bar(), (Entries{std::to_string(kArrow) + ":0", "-", "-", "-"}));
}

TEST_F(QuickSlotsTest, WornArmourAddsItsBonusSlotsOnce) {
    auto* equip = AddEquipment();
    PickUp(kAxe, 1);
    ASSERT_EQ(inventory->Add(ItemRecord::Builder::CreateRecord(kBigBackpack, 1)), nullptr);
    // The backpack was added without a drop event and is worn straight from the inventory, so only
    // its bonus can change the bar: 4 slots and 2 more give 6.
    equip->TryEquip(Stored(kBigBackpack));
    EXPECT_EQ(Bar(), (Entries{std::to_string(kAxe) + ":1", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(play->Views().size(), 6u);
    // Broken: announced off twice, counted once.
    int off = 0;
    equip->OnRecordEquipped.Add([&off](const ItemRecordPtr&, bool on, const auto&) { off += on ? 0 : 1; });
    auto worn = (*equip->Model()->EquipStorage())[8];
    ASSERT_TRUE(worn);
    equip->DiscardDurability(worn, equip->Model()->GetEquipBalance(worn), 100000);
    // The break is announced twice, and taking the bonus off each time would give 2 - 2 - 2 = -2.
    // The checks below expect 0 bonus slots and a bar of 4 with the axe still in place.
    EXPECT_EQ(off, 2);
    EXPECT_EQ(bar->BonusSlots, 0);
    EXPECT_EQ(Bar(), (Entries{std::to_string(kAxe) + ":1", "-", "-", "-"}));
    EXPECT_EQ(screen->Views().size(), 4u);
}

}  // namespace

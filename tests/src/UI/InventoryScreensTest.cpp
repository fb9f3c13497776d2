// The inventory menu over a real slot database: the grid and its slot-count view, drops and the
// item buttons, the destroy confirmation, the menu's opening and closing, the info row, the item
// info popup and the chest panel.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DoubleClickUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Dialogue/GameDialogUIConroller.h"
#include "Game/Character/EquipSystem/Views/EquipSystemUIController.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/UI/ChestController.h"
#include "Game/UI/ChestUIController.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryInfoUIController.h"
#include "Game/UI/InventoryItemButtonsUIController.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/ItemInfoController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace StorageTests;
using namespace Game::UI;
using Architecture::Core::View::UIController;
using Game::Interaction::GameInteractables::ChestModule;
using Game::Inventory::PlayerStorageSizeController;
using Patterns::Portable::UI::UISlot::SimpleUISlot;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

namespace {

// Handler id MakeChest gives a chest by default, and also the storage id its rows are written
// with. A test with two chests uses kChestId + 1 for the second, so their rows stay in separate
// storages.
constexpr int kChestId = 700;
// Expected colour of the count text once the number of rows reaches the limit; below it the text
// is white. It is compared with ==, so all four components have to match.
const Engine::Color kLightRed(1.0f, 0.5f, 0.5f, 1.0f);

// Builds the menu tree in code: GameScreens holds Hud and PlayerCanvas, PlayerCanvas holds
// InventoryMenu, and that holds the grid, the item buttons, the equipment and the chest panel. The
// tests act on the public fields and click handlers, then compare short strings that describe the
// rows in storage and the views on screen.
class InventoryScreens : public StorageFixture {
protected:
    // The base class is constructed before the members, so runtime already exists when the scene
    // manager is built on it.
    InventoryScreens() : StorageFixture(true), scenes(std::make_unique<Engine::SceneManager>(*runtime)) {
        // The destroy button loads its dialog as a scene, so the scene has to be registered before
        // that button is clicked.
        Dialogue::ErrorSceneBuilder::Register(*scenes);
        equip = AddEquipment();
        inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
        {
            // The controller list is filled while the batch is still open, so the host object is
            // complete when the scope ends.
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Chests");
            chests = host->AddComponent<ChestController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(chests)};
        }
        ui = View<GameUIManager>(nullptr, "GameScreens");
        auto* hud = View<UIController>(ui->Owner(), "Hud");
        player = View<PlayerCanvasUIController>(ui->Owner(), "PlayerCanvas");
        menu = View<InventoryMenuUIController>(player->Owner(), "InventoryMenu");
        grid = View<InventoryUIController>(menu->Owner(), "Grid");
        grid->_rootTransform = Engine::CreateChild(*grid->Owner(), "Slots");
        grid->_slotPrefab = InventoryUIController::CreateSlotTemplate(*grid->Owner());
        grid->_buttonGroup = grid->Owner()->AddComponent<Patterns::Portable::UI::Buttons::GameButtonGroup>();
        grid->_buttonGroup->InitOnAwake = false;
        info = grid->Owner()->AddComponent<InventoryInfoUIController>();
        // The info row shares the grid's root. Its info cell and blank cells therefore become
        // siblings of the slot views and shift the sibling index of the views behind them.
        info->_rootTransform = grid->_rootTransform;
        info->infoSlot = InventoryInfoUIController::CreateInfoTemplate(*grid->Owner());
        info->emptySlot = InventoryInfoUIController::CreateEmptyTemplate(*grid->Owner());
        grid->_inventoryInfo = info;
        buttons = View<InventoryItemButtonsUIController>(menu->Owner(), "ItemButtons");
        buttons->_inventoryUIController = grid;
        buttons->_destroyButton = Engine::CreateChild(*buttons->Owner(), "Destroy")->AddComponent<Engine::Button>();
        buttons->_splitButton = Engine::CreateChild(*buttons->Owner(), "Split")->AddComponent<Engine::Button>();
        buttons->_useButton = Engine::CreateChild(*buttons->Owner(), "Use")->AddComponent<Engine::Button>();
        equipment = View<Game::Character::EquipSystem::EquipSystemUIController>(menu->Owner(), "Equipment");
        panel = View<ChestUIController>(menu->Owner(), "Chest");
        panel->_rootTransform = Engine::CreateChild(*panel->Owner(), "Slots");
        panel->_slotPrefab = ChestUIController::CreateSlotTemplate(*panel->Owner());
        panel->_takeAllButton = Engine::CreateChild(*panel->Owner(), "TakeAll")->AddComponent<Engine::Button>();
        panel->_putAllButton = Engine::CreateChild(*panel->Owner(), "PutAll")->AddComponent<Engine::Button>();
        // The HUD has to stay first: Close() activates panels[0].
        ui->panels = {Engine::Ref<UIController>(hud), Engine::Ref<UIController>(player)};
        player->panels = {Engine::Ref<UIController>(menu)};
        menu->panels = {Engine::Ref<UIController>(equipment), Engine::Ref<UIController>(panel)};
        // The three panel lists are filled before the children are collected, and the frame after
        // that runs on the finished tree.
        ui->CollectChildren();
        Frame();
    }
    // The scene manager refers to the runtime, so it goes first. The events and EquipAdditiveSlots
    // are static and outlive the test: handlers that captured a test's local variables by
    // reference would dangle, and leftover extra slots would carry over into the next test.
    ~InventoryScreens() override {
        scenes.reset();
        runtime.reset();
        GameUIManager::OnChangeActive().Clear();
        PlayerStorageSizeController::OnInventoryResized().Clear();
        ContextMenuController::OnUseFinished().Clear();
        Game::Inventory::PlayerStorageManager::OnInventoryDelete().Clear();
        PlayerStorageSizeController::EquipAdditiveSlots = 0;
    }

    // Creates a named object, as a root when parent is null, and adds T to it. Reset runs here,
    // before the constructor assigns any field of the view, so the wiring done afterwards stands.
    template <class T>
    T* View(Engine::SceneObject* parent, const char* name) {
        auto* object = parent ? Engine::CreateChild(*parent, name) : Engine::SceneObject::Create(name);
        auto* view = object->AddComponent<T>();
        view->Reset();
        return view;
    }
    // Activates from the outside in: the player canvas first, then the menu through the controller
    // that the first call returns.
    void Open() {
        ui->SetActiveController<PlayerCanvasUIController>()->SetActiveController<InventoryMenuUIController>();
    }
    // Closing means switching to the HUD, the sibling of the player canvas. The menu is never told
    // directly, so the tests also cover how the deactivation travels down to it.
    void Close() { ui->SetActiveController(static_cast<UIController*>(ui->panels[0].Get())); }
    // Replaces the whole inventory with the given rows. ASSERT_TRUE needs a void function and
    // leaves just this helper: on a rejected row the remaining ones are not written, but the
    // calling test goes on.
    void Fill(std::vector<ItemRecordPtr> records) {
        inventory->DeleteStorage();
        for (auto& r : records) ASSERT_TRUE(inventory->WriteRecord(r));
    }
    // The size is set before the event is raised, so listeners that read the limit get the new
    // one.
    void Resize(int limit) {
        inventory->SetSize(limit);
        PlayerStorageSizeController::OnInventoryResized().Raise();
    }
    // "slot:count" of every inventory row, by slot.
    std::vector<std::string> Stacks() const {
        // In "0:1x5" the parts are slot 0, an item id ending in 01, and a count of 5. A row
        // without a slot prints as -1.
        std::vector<std::string> out;
        auto rows = inventory->AllRecords();
        // Sorting makes the result independent of the order in which the storage returns its rows.
        // An empty optional compares less than any slot, so rows without a slot come first.
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a->SlotId() < b->SlotId(); });
        for (const auto& r : rows)
            out.push_back(std::to_string(r->SlotId().value_or(-1)) + ":" + std::to_string(r->Id() % 100) + "x" +
                          std::to_string(r->Count()));
        return out;
    }
    // What each grid view shows: "-" empty, "idxcount" filled, "#text" the count view.
    std::vector<std::string> Views() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < grid->SlotCount(); ++i) {
            SimpleUISlot* view = grid->GetSlot(static_cast<std::int32_t>(i));
            // The count view sits in the same list as the slot views, so it is told apart by
            // identity before a record is looked up.
            if (view == grid->CountSlot()) {
                out.push_back("#" + view->TextModule()->TextComponent()->GetText());
            } else if (auto r = InventoryUIController::RecordOf(view)) {
                // The id comes from the record but the count from the text component, so the
                // string shows what is drawn. A view with the right record and a stale label fails
                // the comparison.
                out.push_back(std::to_string(r->Id() % 100) + "x" + view->TextModule()->TextComponent()->GetText());
            } else {
                out.push_back("-");
            }
        }
        return out;
    }
    // Calls the target's drop module directly with nothing but the dragged object set. What is
    // being dragged has to be found through that object's drag module, so no pointer movement is
    // simulated.
    void Drop(SimpleUISlot* dragged, SimpleUISlot* target) {
        Engine::PointerData data;
        data.dragObject = dragged->Owner();
        target->Get<DropUIModule>()->OnDrop(data);
    }
    // Goes through the view's button, so the click handler and its click data are exercised too,
    // unlike a direct call of SetActiveSlot.
    void Select(int index) { grid->GetSlot(index)->ButtonModule()->Click(); }
    // Makes a chest whose storage id is the given id. With a null balanceId the entity gets no
    // balance id, which the panel test uses for a chest of capacity 0.
    ChestModule* MakeChest(const char* balanceId, int id = kChestId) {
        ChestModule* chest = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* object = Engine::SceneObject::Create(balanceId ? balanceId : "Chest");
            object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
            chest = object->AddComponent<ChestModule>();
            auto* entity = object->AddComponent<Patterns::ECS::GameEntity>();
            if (balanceId) entity->SetBalanceId(balanceId);
        }
        // Both ids are set inside the batch, so they are in place before this frame runs.
        Frame();
        return chest;
    }
    // Lists the views by their key in the panel's map: "4=1x4" is key 4 holding four of the item
    // whose id ends in 01, and a bare "3" is an empty view. Unlike Views(), the count is read from
    // the record, not from the label.
    std::vector<std::string> ChestViews() const {
        std::vector<std::string> out;
        for (const auto& [key, view] : panel->_chestSlots) {
            auto r = InventoryUIController::RecordOf(view.Get());
            out.push_back(std::to_string(key) +
                          (r ? "=" + std::to_string(r->Id() % 100) + "x" + std::to_string(r->Count()) : ""));
        }
        return out;
    }

    std::unique_ptr<Engine::SceneManager> scenes;
    // The raw pointers from here on, apart from the shared inventory, are set once in the
    // constructor and never deleted by the fixture. They must not be used after the runtime is
    // reset.
    Game::Character::EquipSystem::EquipController* equip = nullptr;
    std::shared_ptr<ItemStorage> inventory;
    ChestController* chests = nullptr;
    GameUIManager* ui = nullptr;
    PlayerCanvasUIController* player = nullptr;
    InventoryMenuUIController* menu = nullptr;
    InventoryUIController* grid = nullptr;
    InventoryInfoUIController* info = nullptr;
    InventoryItemButtonsUIController* buttons = nullptr;
    Game::Character::EquipSystem::EquipSystemUIController* equipment = nullptr;
    ChestUIController* panel = nullptr;
};

TEST_F(InventoryScreens, TheGridShowsOneViewPerSlotThenTheCount) {
    // The rows take the first, a middle and the last slot. With a limit of 11 the slots are 0 to
    // 10, so the count view follows at index 11 and reads "#3/11": three rows of eleven.
    Fill({Item(kWood, 3, 0), Item(kStone, 2, 4), Item(kFiber, 7, 10)});
    Open();
    ASSERT_EQ(inventory->Limit(), 11);
    EXPECT_EQ(Views(),
              (std::vector<std::string>{"1x3", "-", "-", "-", "2x2", "-", "-", "-", "-", "-", "3x7", "#3/11"}));
    EXPECT_EQ(grid->CountSlot()->TextModule()->TextComponent()->GetColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(grid->GetSlot(4)->Owner()->Name(), "Slot 4");
    EXPECT_EQ(grid->CountSlot()->Owner()->Name(), "Slots");
    // Its click data is the grid itself; it takes no drop.
    EXPECT_EQ(std::any_cast<InventoryUIController*>(grid->CountSlot()->ButtonModule()->clickData), grid);
    EXPECT_TRUE(grid->CountSlot()->Get<DropUIModule>()->Handler.Empty());

    struct Case {
        const char* name;
        int limit;
        std::vector<ItemRecordPtr> rows;
        std::vector<std::string> views;
        bool full;
    };
    // The cases run in order on one open grid, so each starts from the views the previous one
    // left: the limit goes from 11 to 3, 5, 2 and 2. "Raised" and "lowered" refer to the case
    // before, so reordering them changes what is tested.
    const Case cases[] = {
        {"a full inventory counts in light red",
         3,
         {Item(kWood, 1, 0), Item(kStone, 1, 1), Item(kFiber, 1, 2)},
         {"1x1", "2x1", "3x1", "#3/3"},
         true},
        {"a raised limit adds empty views", 5, {Item(kWood, 1, 0)}, {"1x1", "-", "-", "-", "-", "#1/5"}, false},
        {"a lowered limit keeps a view beyond it only while it holds a row",
         2,
         {Item(kWood, 1, 0), Item(kStone, 4, 3)},
         {"1x1", "-", "2x4", "#2/2"},
         true},
        {"a row without a slot shows nowhere", 2, {Item(kWood, 1, 1), Item(kStone, 4)}, {"-", "1x1", "#2/2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resizing comes before filling, so the grid first has to handle the new limit while the
        // previous case's rows are still stored.
        Resize(c.limit);
        Fill(c.rows);
        // Raised by hand after the last row is written, so the grid is told about the finished set
        // of rows before its views are compared.
        inventory->OnStorageChanged.Raise();
        EXPECT_EQ(Views(), c.views);
        // Full depends on the number of rows, not on free slots. At limit 2 the rows in slots 0
        // and 3 give "#2/2" in light red although slot 1 is empty, and a row without a slot counts
        // as well.
        EXPECT_EQ(grid->CountSlot()->TextModule()->TextComponent()->GetColor() == kLightRed, c.full);
        // List position is the slot id of the row a view shows.
        for (std::size_t i = 0; i + 1 < grid->SlotCount(); ++i)
            if (auto r = InventoryUIController::RecordOf(grid->GetSlot(static_cast<int>(i)));
                r && r->SlotId() && *r->SlotId() < c.limit) {
                // Rows beyond the limit are left out because their views close up behind the
                // regular ones: at limit 2 the row in slot 3 is shown at index 2.
                EXPECT_EQ(*r->SlotId(), static_cast<int>(i));
            }
        // The grid root holds the views in list order.
        for (std::size_t i = 0; i < grid->SlotCount(); ++i)
            EXPECT_EQ(grid->GetSlot(static_cast<int>(i))->GetTransform().GetSiblingIndex(), static_cast<int>(i));
    }
}

// Checks the computed fill and the drawn bar against the same expected value for each case.
TEST_F(InventoryScreens, TheDurabilityFillFollowsTheEquipmentRecord) {
    auto axe = Item(kAxe, 1, 0, 1);
    auto balance = equip->Model()->GetEquipBalance(axe);
    ASSERT_TRUE(balance);
    // Half of a durability of 1 would be 0 in integer division, and 0 stands for "never worn", so
    // the half-worn case would expect the wrong fill.
    ASSERT_GT(balance->Durability(), 1);
    struct Case {
        const char* name;
        int id;
        int durability;
        float fill;
    };
    // A durability of 0 on an axe gives a full bar, not an empty one. The half is cut to an
    // integer before the float division, as the row stores it: a maximum of 25 would give 12, and
    // so a fill of 0.48. Wood has no equipment record, so its 5 is ignored and the fill is 0.
    for (const Case c : {Case{"no equipment record", kWood, 5, 0.0f}, Case{"never worn", kAxe, 0, 1.0f},
                         Case{"half worn", kAxe, balance->Durability() / 2,
                              static_cast<float>(balance->Durability() / 2) / balance->Durability()},
                         Case{"all but spent", kAxe, 1, 1.0f / balance->Durability()}}) {
        SCOPED_TRACE(c.name);
        auto row = Item(c.id, 1, 0, 1);
        row->SetDurability(c.durability);
        EXPECT_FLOAT_EQ(InventoryUIController::DurabilityFill(row), c.fill);
        Fill({row});
        Open();
        auto* bar = grid->GetSlot(0)->Get<Patterns::Portable::UI::UISlot::ImageFillUIModule>()->FillImage.Get();
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill);
        // A fill of 0 hides the bar altogether, so items without durability show none.
        EXPECT_EQ(bar->Enabled(), c.fill != 0.0f);
        // Closing here makes the next Open() a real opening, which has to draw the new row.
        Close();
    }
}

TEST_F(InventoryScreens, DropsMoveThroughTheSourceStorage) {
    // A second registered storage, the source of the last drop below. Id 99, used before that, is
    // never registered.
    auto other = model->GetOrCreateStorage(44, 4);
    struct Case {
        const char* name;
        std::vector<ItemRecordPtr> rows;
        int from, to;
        std::vector<std::string> after;
    };
    // The overflow case shows the stack limit of 30: 25 + 20 is 45, so slot 3 fills up to 30 and
    // the other 15 stay in slot 0. The swap exchanges whole rows, and in the first and last case
    // the source slot ends up empty.
    const Case cases[] = {
        {"onto the same item with room it stacks", {Item(kWood, 5, 0), Item(kWood, 7, 3)}, 0, 3, {"3:1x12"}},
        {"the rest of an overflowing stack returns",
         {Item(kWood, 25, 0), Item(kWood, 20, 3)},
         0,
         3,
         {"0:1x15", "3:1x30"}},
        {"onto another item the two swap", {Item(kWood, 5, 0), Item(kStone, 2, 3)}, 0, 3, {"0:2x2", "3:1x5"}},
        {"onto an empty slot it moves", {Item(kWood, 5, 0)}, 0, 6, {"6:1x5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.rows);
        Open();
        Drop(grid->GetSlot(c.from), grid->GetSlot(c.to));
        EXPECT_EQ(Stacks(), c.after);
        // The rows in memory and those in the database file have to agree after every drop, not
        // just the visible result.
        EXPECT_EQ(CachedRows(), FileRows());
        Close();
    }

    // A drag without a record, and a record of no registered storage, move nothing.
    Fill({Item(kWood, 5, 0)});
    Open();
    Testing::LogCapture log;
    auto* note = Engine::SceneObject::Create("Note");
    // The payload is a string where the drop handler expects an item record. The handler has to
    // log this and leave the inventory alone.
    note->AddComponent<DragUIModule>()->InitializeDrag(std::string("not an item"));
    note->AddComponent<SimpleUISlot>()->Reset();
    Engine::PointerData data;
    data.dragObject = note;
    grid->GetSlot(2)->Get<DropUIModule>()->OnDrop(data);
    EXPECT_EQ(log.Count("[InventoryUIController] -> HandleDrop : "), 1);
    auto stray = Item(kStone, 3, 1, 30, 99);
    note->GetComponent<DragUIModule>()->InitializeDrag(stray);
    grid->GetSlot(2)->Get<DropUIModule>()->OnDrop(data);
    // One drop is reported twice: as an exception naming the record, and in a line naming the
    // target slot.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Null Storage: " + stray->ToString()), 1);
    EXPECT_EQ(log.Count("Slot 2 Slots record no storage "), 1);
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"0:1x5"}));
    // A row of another storage dropped in moves into the inventory.
    other->WriteRecord(Item(kStone, 3, 1, 30, 44));
    // The row is fetched back from its storage by slot, so the drag carries the record that
    // storage holds instead of a look-alike.
    note->GetComponent<DragUIModule>()->InitializeDrag((*other)[1]);
    grid->GetSlot(2)->Get<DropUIModule>()->OnDrop(data);
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"0:1x5", "2:2x3"}));
    // The source storage is empty afterwards, which proves a move and not a copy.
    EXPECT_EQ(other->SlotsCount(), 0);
}

TEST_F(InventoryScreens, TheItemButtonsFollowTheSelection) {
    Fill({Item(kWood, 5, 0), Item(kStone, 1, 1), Item(kAxe, 1, 2, 1)});
    Open();
    // One letter per button in the order destroy, split, use, with "-" for a disabled one: "DS-"
    // means the item can be destroyed and split but not used.
    auto interactable = [&] {
        return std::string(buttons->_destroyButton->Interactable() ? "D" : "-") +
               (buttons->_splitButton->Interactable() ? "S" : "-") + (buttons->_useButton->Interactable() ? "U" : "-");
    };
    EXPECT_EQ(interactable(), "---");
    Select(0);
    EXPECT_EQ(InventoryUIController::ActiveSlot(), grid->GetSlot(0));
    EXPECT_TRUE(
        grid->GetSlot(0)->Owner()->GetComponent<Patterns::Portable::UI::Buttons::GameButtonSpriteSwap>()->GetState());
    EXPECT_EQ(interactable(), "DS-");  // wood has no context action
    Select(1);
    EXPECT_EQ(interactable(), "D--");  // a stack of one cannot be split
    Select(2);
    EXPECT_EQ(interactable(), "D-U");

    // Split of 5: 3 stay, 2 go to the lowest free slot.
    Select(0);
    buttons->_splitButton->Click();
    // Slots 0 to 2 are taken, so the lowest free one is 3. The inventory now has four rows, which
    // is why a limit of 4 leaves no room for another split.
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"0:1x3", "1:2x1", "2:1x1", "3:1x2"}));

    // No free slot: the split button stays off.
    Resize(4);
    Open();
    Select(0);
    EXPECT_EQ(interactable(), "D--");
    // Without a selection the buttons do nothing.
    grid->SetActiveSlotValue(nullptr);
    // The methods are called directly, not through a click, so their own handling of a null
    // selection is what gets tested.
    buttons->SplitButton();
    buttons->UseButton();
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"0:1x3", "1:2x1", "2:1x1", "3:1x2"}));
}

TEST_F(InventoryScreens, ADoubleClickWithoutAnActionOnlyClearsTheSelection) {
    Fill({Item(kWood, 5, 0)});
    Open();
    int used = 0;
    // The handler captures a local variable by reference. The fixture's destructor clears this
    // static event, so it cannot fire into a finished test.
    ContextMenuController::OnUseFinished().Add([&](const ItemRecordPtr&) { ++used; });
    Select(0);
    // Raises the module's own event instead of timing two clicks. Wood has no action, so nothing
    // is used and the count stays at 5, but the selection is dropped.
    grid->GetSlot(0)->Get<Patterns::Portable::UI::UISlot::Modules::uGUI::DoubleClickUIModule>()->OnDoubleClick.Raise();
    EXPECT_EQ(InventoryUIController::ActiveSlot(), nullptr);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"0:1x5"}));
}

TEST_F(InventoryScreens, TheDestroyConfirmationDeletesExactlyTheSelectedRow) {
    // Slots 0 and 1 hold identical stacks on purpose: a deletion that went by item and count
    // instead of by slot could hit the wrong one and would fail here.
    Fill({Item(kWood, 5, 0), Item(kWood, 5, 1), Item(kStone, 2, 2)});
    Open();
    std::vector<std::string> deleted;
    Game::Inventory::PlayerStorageManager::OnInventoryDelete().Add(
        [&](const ItemRecordPtr& r) { deleted.push_back(r->ComplexId()); });
    Select(1);
    buttons->_destroyButton->Click();  // the dialog scene loads first
    // The click just starts the loading of the dialog scene. The dialog instance exists some
    // frames later, and the next assertion guards the calls made through it.
    Frames(6);
    ASSERT_TRUE(Dialogue::GameDialogInstance::HasInstance());
    auto* dialog = Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(Stacks().size(), 3u);  // nothing before the confirmation
    dialog->ActionButton->Click();
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"0:1x5", "2:2x2"}));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(InventoryUIController::ActiveSlot(), nullptr);
    // The delete event has to arrive exactly once and carry the removed row. An event for the twin
    // stack in slot 0 would give another id.
    EXPECT_EQ(deleted, (std::vector<std::string>{"0_1"}));
    EXPECT_EQ(CachedRows(), FileRows());
}

TEST_F(InventoryScreens, EachOpeningStartsOnTheEquipmentAndClosingClearsTheSelection) {
    Fill({Item(kWood, 5, 0)});
    Open();
    EXPECT_TRUE(equipment->IsActive());
    // Leaves the chest panel active when the menu closes, so the reopening below shows that the
    // last panel is not remembered.
    menu->SetActiveController<ChestUIController>();
    EXPECT_FALSE(equipment->IsActive());
    Select(0);
    ASSERT_NE(info->InfoCellSlot(), nullptr);
    // The capture begins after the selection, so the single expected log line belongs to the
    // closing.
    Testing::LogCapture log;
    Close();
    EXPECT_EQ(log.Count(" InventoryUIController.ActiveSlot = null"), 1);
    EXPECT_EQ(InventoryUIController::ActiveSlot(), nullptr);
    EXPECT_EQ(info->InfoCellSlot(), nullptr);
    // Closing removes the blank cells as well as the info cell; leftovers would still be among the
    // grid's children at the next opening.
    EXPECT_TRUE(info->spawnedInfoSlot.empty());
    Open();
    EXPECT_TRUE(equipment->IsActive());
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(InventoryScreens, TheInfoRowOpensUnderTheSelectedRow) {
    std::vector<ItemRecordPtr> rows;
    // All eleven slots are filled, so with the count view the root has twelve children. The axe in
    // slot 7 is the one item here with an action.
    for (int slot = 0; slot < 11; ++slot) rows.push_back(Item(slot == 7 ? kAxe : kWood, 1, slot, 30));
    Fill(rows);
    Open();
    ASSERT_EQ(grid->_rootTransform->GetTransform().ChildCount(), 12);
    auto cells = [&] {
        std::string out;
        for (int i = 0; i < grid->_rootTransform->GetTransform().ChildCount(); ++i) {
            Engine::SceneObject* o = grid->_rootTransform->GetTransform().GetChild(i)->Owner();
            out += o->Name() == "InfoCell" ? "I" : o->Name() == "EmptyCell" ? "_" : o->Name() == "Slots" ? "#" : "s";
        }
        return out;
    };
    // Sibling 7: the row at 10-14, the info cell at 12.
    Select(7);
    EXPECT_EQ(cells(), "ssssssssss__I__s#");
    EXPECT_EQ(info->InfoCellSlot()->GetTransform().GetSiblingIndex(), 12);
    // The axe has an action: one button labelled with it.
    auto* actions = info->InfoCellSlot()->Get<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule>();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->SlotSpawner()->Spawned().size(), 1u);
    EXPECT_EQ(actions->SlotSpawner()
                  ->Spawned()[0]
                  ->Get<Patterns::Portable::UI::UISlot::TextUIModule>()
                  ->TextComponent()
                  ->GetText(),
              "Equip Weapon");
    // Sibling 3: the old row goes first, the new one at 5-9.
    Select(3);
    EXPECT_EQ(cells(), "sssss__I__ssssss#");
    // One info cell and four blanks make up a full line. Index 3 is in the first line, so nothing
    // needs padding.
    EXPECT_EQ(info->spawnedInfoSlot.size(), 5u);
    // The pointer was taken while the axe was selected and is read again here, so the test relies
    // on that cell object outliving the change of selection.
    EXPECT_EQ(actions->SlotSpawner()->Spawned().size(), 0u);  // wood has no action
    EXPECT_EQ(info->InfoCellSlot()->TextModule()->TextComponent()->GetText(), "Item11000001");
    // Slot 10 of 12 children: four blanks pad the last row, then the row at 15-19.
    Select(10);
    // Indices 0-11 are the twelve grid views, 12-14 blanks that complete their line, 15-19 the
    // info row and 20 the last blank. That makes 21 children, nine of them spawned.
    EXPECT_EQ(cells(), "sssssssssss#___" + std::string("__I__") + "_");
    EXPECT_EQ(info->spawnedInfoSlot.size(), 9u);
    EXPECT_EQ(info->InfoCellSlot()->GetTransform().GetSiblingIndex(), 17);
    // A click on the cell closes the row.
    info->InfoCellSlot()->ButtonModule()->Click();
    EXPECT_EQ(cells(), "sssssssssss#");

    // The count view carries no item record: no row, a warning.
    Testing::LogCapture log;
    SimpleUISlot* count = grid->CountSlot();
    // Called directly with an empty std::any, since no record is to be found in it. The view still
    // becomes the active slot, but no info row opens.
    grid->SetActiveSlot(count, std::any());
    EXPECT_EQ(InventoryUIController::ActiveSlot(), count);
    EXPECT_EQ(cells(), "sssssssssss#");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "holds no item record"), 1);
}

TEST_F(InventoryScreens, AMakeshiftItemShowsItsBaseItemsDescription) {
    const std::string base = Game::Constants::BalanceConverter::ClearName("MakeshiftStoneAxe");
    // Pins down the name conversion first, so a failure further down points at the info cell and
    // not at the converter.
    ASSERT_EQ(base, "StoneAxe");
    // Built without the Item helper so that the record carries the makeshift name itself, which is
    // what the description has to be derived from.
    auto row = std::make_shared<Game::Inventory::ItemRecord>(13000008, "MakeshiftStoneAxe", 1, 0, 0, 0);
    Fill({row});
    Open();
    Select(0);
    ASSERT_NE(info->InfoCellSlot(), nullptr);
    auto* description = info->InfoCellSlot()->Get<Patterns::Portable::UI::UISlot::DescriptionUIModule>();
    EXPECT_EQ(description->Description->GetText(), "Description.StoneAxe");
}

TEST_F(InventoryScreens, ThePopupShowsHidesAndRefills) {
    ItemInfoController* popup = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        auto* host = Engine::SceneObject::Create("ItemInfo");
        popup = host->AddComponent<ItemInfoController>();
        popup->slotPrefab = ItemInfoController::CreatePopupTemplate(*host);
        host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
            Engine::Ref<Engine::Component>(popup)};
    }
    // The popup's view is parented to this overlay and not to the controller's host object.
    auto* overlay = Engine::SceneObject::Create("Overlay")->AddComponent<OverlayManager>();
    Frame();
    auto* bus = root->EventManager();
    bus->PushEvent(ItemInfoController::ShowItemInfo(kAxe, true, {10, 20, 0}));
    // The first event creates the instance. The later ones have to reuse it, which the pointer
    // comparison below checks.
    ASSERT_TRUE(popup->slotInstance);
    ItemInfoView* view = popup->slotInstance.Get();
    EXPECT_EQ(view->GetTransform().Parent(), &overlay->GetTransform());
    EXPECT_TRUE(view->Owner()->ActiveSelf());
    // The event asked for (10, 20, 0): the popup appears 50 units higher on y, with x and z
    // unchanged.
    EXPECT_EQ(view->GetTransform().Position(), Engine::Vector3(10, 70, 0));
    const std::string axe = *Game::Constants::BalanceConverter::ToName(kAxe);
    EXPECT_EQ(view->TextModule()->TextComponent()->GetText(), "Item." + axe);
    // Hidden, and still refilled; an item without an icon shows no image.
    bus->PushEvent(ItemInfoController::ShowItemInfo(kWood, false, {0, 0, 0}));
    EXPECT_EQ(popup->slotInstance.Get(), view);
    EXPECT_FALSE(view->Owner()->ActiveSelf());
    EXPECT_EQ(view->DescriptionUIModule()->Description->GetText(),
              "Description." + *Game::Constants::BalanceConverter::ToName(kWood));
    bus->PushEvent(ItemInfoController::ShowItemInfo(99999999, true, {0, 0, 0}));
    EXPECT_FALSE(view->ImageUIModule()->Image()->Enabled());
}

TEST_F(InventoryScreens, TheChestPanelDrawsTheActiveChest) {
    ChestModule* small = MakeChest("SmallChest");
    // The capacity comes from the balance id given to MakeChest, and it decides that the panel
    // shows ten views.
    ASSERT_EQ(small->Capacity(), 10);
    small->Storage()->WriteRecord(Item(kWood, 4, 4, 30, kChestId));
    small->SetActiveChest(small);
    EXPECT_TRUE(panel->IsActive());
    auto views = ChestViews();
    EXPECT_EQ(views.size(), 10u);
    // Position and key coincide here because the keys run from 0 to 9 without gaps. The chest of
    // capacity 0 below has no such match.
    EXPECT_EQ(views[4], "4=1x4");
    EXPECT_EQ(panel->SlotAt(4)->Owner()->Name(), "Slot 4");

    // A chest of capacity 0: its rows under their own ids (none: -1), the empty views go.
    ChestModule* plain = MakeChest(nullptr, kChestId + 1);
    // The result is not needed, the call is made for its effect. The rows are then written through
    // separate storage objects with the same id, so the panel has to pick them up by storage id.
    plain->Storage();
    ItemStorage(kChestId + 1, 0).WriteRecord(Item(kStone, 2, 7, 30, kChestId + 1));
    ItemStorage(kChestId + 1, 0).WriteRecord(Item(kFiber, 1, std::nullopt, 30, kChestId + 1));
    plain->SetActiveChest(plain);
    EXPECT_EQ(ChestViews(), (std::vector<std::string>{"-1=3x1", "7=2x2"}));

    // The first chest's events no longer reach the panel.
    small->Storage()->WriteRecord(Item(kStone, 1, 0, 30, kChestId));
    // The write went to the first chest after the switch. Slot 0 would show up here if the panel
    // were still listening to it.
    EXPECT_EQ(ChestViews(), (std::vector<std::string>{"-1=3x1", "7=2x2"}));

    // A deleted row without a view is reported.
    Testing::LogCapture log;
    // The listener is called directly with a row in slot 3. The panel has views for the keys -1
    // and 7, so there is none to clear.
    chests->ListenRecordDelete(Item(kStone, 1, 3, 30, kChestId + 1));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "UISlot !isExists"), 1);
}

TEST_F(InventoryScreens, DropsOntoTheChestAndTakeAllMoveWhatFits) {
    Resize(2);
    Fill({Item(kWood, 5, 0), Item(kStone, 3, 1)});
    ChestModule* chest = MakeChest("SmallChest");
    chest->SetActiveChest(chest);
    // Two slots and the count view.
    ASSERT_EQ(grid->SlotCount(), 3u);
    // An inventory stack dropped on a chest view goes to that slot of the chest.
    Drop(grid->GetSlot(0), panel->SlotAt(2));
    EXPECT_EQ(ChestViews()[2], "2=1x5");
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"1:2x3"}));
    // A chest view dropped on the grid moves back.
    Drop(panel->SlotAt(2), grid->GetSlot(0));
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"0:1x5", "1:2x3"}));
    // Take all with room for part: what fits moves, the rest stays.
    chest->Storage()->WriteRecord(Item(kFiber, 2, 0, 30, kChestId));
    chest->Storage()->WriteRecord(Item(kWood, 30, 1, 30, kChestId));
    // Frees slot 1. Slot 0 still holds 5 wood, so there is room for 25 more there and for one new
    // row, while the chest offers 2 fiber and 30 wood. Whichever row goes first, something stays
    // behind in the chest.
    inventory->Delete((*inventory)[1]);
    panel->_takeAllButton->Click();
    EXPECT_EQ(inventory->SlotsCount(), 2);
    EXPECT_EQ(chest->Storage()->SlotsCount(), 1);
    int total = 0;
    for (auto& r : inventory->AllRecords()) total += r->Count();
    for (auto& r : chest->Storage()->AllRecords()) total += r->Count();
    // Checks the sum instead of the exact split, so the test does not depend on the order of the
    // moves: 5 wood, 2 fiber and 30 wood make 37. The deleted stone is not part of it.
    EXPECT_EQ(total, 5 + 2 + 30);
    EXPECT_EQ(CachedRows(), FileRows());
}

}  // namespace

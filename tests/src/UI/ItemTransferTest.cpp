// The item-transfer panel over a scripted receiver: opened through the screen tree, its hint and
// slot, the fill button and drops onto its slot (one unit each, handed over only once it left the
// inventory), and what it says when nothing fits or nothing is bound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"

using namespace StorageTests;
using namespace Game::UI;
using Architecture::Core::View::UIController;
using Patterns::Portable::UI::UISlot::SimpleUISlot;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

namespace {

const std::string kWoodName = "Item" + std::to_string(kWood);
const std::string kStoneName = "Item" + std::to_string(kStone);

// Takes the names it is given while active; refuses everything when told to.
struct ScriptedReceiver : Engine::Component, IGameItemReceiver {
    std::vector<std::string> names;
    std::string icon = "AnimalFeed";
    bool refuse = false;
    bool active = true;
    std::vector<std::string> moved;  // "handler:name" of each hand-over

    std::vector<std::string> RequiredItems() const override { return names; }
    std::string Description() const override { return "Able to craft in the stove."; }
    std::string DefaultIconName() const override { return icon; }
    bool CanTransfer(const ItemRecordPtr& record) override {
        // The record is tested first, as it may be null and its name is read last.
        return record && !refuse && active && std::find(names.begin(), names.end(), record->Name()) != names.end();
    }
    void ItemMoved(ItemStorage& source, const ItemRecordPtr& record) override {
        // The expected values begin with "0:", the handler id of the player's inventory.
        moved.push_back(std::to_string(source.HandlerId()) + ":" + record->Name());
        // One unit is enough: from here on CanTransfer refuses, until a test sets the flag again.
        active = false;
    }
    bool IsReceiverActive() const override { return active; }
};

// Builds a small screen tree, from the game screens through the player canvas and the inventory
// menu down to the grid and the transfer panel. Open walks this tree and binds the receiver to the
// panel. Drops are then sent to the panel's slot by hand, with a grid slot as the dragged object.
class ItemTransferTest : public StorageFixture {
protected:
    ItemTransferTest() : StorageFixture(true) {
        inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
        ui = View<GameUIManager>(nullptr, "GameScreens");
        auto* player = View<PlayerCanvasUIController>(ui->Owner(), "PlayerCanvas");
        menu = View<InventoryMenuUIController>(player->Owner(), "InventoryMenu");
        grid = View<InventoryUIController>(menu->Owner(), "Grid");
        grid->_rootTransform = Engine::CreateChild(*grid->Owner(), "Slots");
        grid->_slotPrefab = InventoryUIController::CreateSlotTemplate(*grid->Owner());
        panel = View<ItemTransferUIController>(menu->Owner(), "ItemTransfer");
        panel->_rootTransform = Engine::CreateChild(*panel->Owner(), "Slot");
        panel->_slotPrefab = ItemTransferUIController::CreateSlotTemplate(*panel->Owner());
        panel->_fillButton = Engine::CreateChild(*panel->Owner(), "Fill")->AddComponent<Engine::Button>();
        panel->ReciverTipText = Engine::CreateChild(*panel->Owner(), "Hint")->AddComponent<Engine::Text>();
        panel->DescriptionText = Engine::CreateChild(*panel->Owner(), "Description")->AddComponent<Engine::Text>();
        // Each level lists the panel below it, which is the chain Open follows. The grid is a
        // child of the menu but is not listed as a panel that can be chosen.
        ui->panels = {Engine::Ref<UIController>(player)};
        player->panels = {Engine::Ref<UIController>(menu)};
        menu->panels = {Engine::Ref<UIController>(panel)};
        // Runs after the lists above are filled.
        ui->CollectChildren();
        receiver = Engine::SceneObject::Create("Plot")->AddComponent<ScriptedReceiver>();
        Frame();
    }
    // The event is static, so listeners left on it would outlast this fixture.
    ~ItemTransferTest() override { GameUIManager::OnChangeActive().Clear(); }

    // Creates a root object when the parent is null and a child otherwise. Reset is called by
    // hand, before the constructor assigns the view's fields.
    template <class T>
    T* View(Engine::SceneObject* parent, const char* name) {
        auto* object = parent ? Engine::CreateChild(*parent, name) : Engine::SceneObject::Create(name);
        auto* view = object->AddComponent<T>();
        view->Reset();
        return view;
    }
    // As the receivers' options open it.
    ItemTransferUIController* Open() {
        // Each call returns the controller it activated, on which the next one is made. The
        // receiver is bound last, once the panel is open.
        auto* opened = ui->SetActiveController<PlayerCanvasUIController>(true)
                           ->SetActiveController<InventoryMenuUIController>(true)
                           ->SetActiveController<ItemTransferUIController>(true);
        if (opened) opened->Initialize(receiver.Get());
        return opened;
    }
    SimpleUISlot* Shown() const { return panel->inventorySlots.empty() ? nullptr : panel->inventorySlots[0].Get(); }
    // Needs an open panel: Shown() returns null while there is no slot, and the result is used
    // without a check.
    void DropOnSlot(Engine::SceneObject* dragged) {
        Engine::PointerData data;
        data.dragObject = dragged;
        Shown()->Get<DropUIModule>()->OnDrop(data);
    }
    // One "slot:count" per record, so a stack of 5 in slot 1 reads "1:5". Each record must have a
    // slot, as the slot id is read without a check.
    std::vector<std::string> Stacks() const {
        std::vector<std::string> out;
        for (const auto& r : inventory->AllRecords())
            out.push_back(std::to_string(*r->SlotId()) + ":" + std::to_string(r->Count()));
        return out;
    }
    // Joins message, duration and priority. The time goes through to_string, which prints six
    // decimals, hence "3.000000" in the expected texts.
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const auto& tip : Game::Tips::TipsManager::Instance()->Queue())
            out.push_back(tip->Message + "|" + std::to_string(tip->ExpirationTime) + "|" +
                          std::to_string(tip->Priority));
        return out;
    }

    std::shared_ptr<ItemStorage> inventory;
    GameUIManager* ui = nullptr;
    InventoryMenuUIController* menu = nullptr;
    InventoryUIController* grid = nullptr;
    ItemTransferUIController* panel = nullptr;
    Engine::Ref<ScriptedReceiver> receiver;
};

TEST_F(ItemTransferTest, OpensWithTheHintAndADimmedSlotAndKeepsOneSlot) {
    ASSERT_EQ(Open(), panel);
    EXPECT_TRUE(panel->IsActive());
    // The icon name "AnimalFeed" is split into words for the hint. The text is compared exactly,
    // including its two spaces after "Place".
    EXPECT_EQ(panel->ReciverTipText->GetText(), "Place  Animal Feed here.");
    EXPECT_EQ(panel->DescriptionText->GetText(), "Able to craft in the stove.");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->TextModule()->TextComponent()->GetText(), "");
    // A quarter of full brightness at half opacity marks a slot that is still waiting.
    EXPECT_EQ(Shown()->ImageModule()->Image()->GetColor(), Engine::Color(0.25f, 0.25f, 0.25f, 0.5f));
    // Opening again replaces the slot view.
    Open();
    EXPECT_EQ(panel->inventorySlots.size(), 1u);
    // Counted without a frame in between, so the old view has to be gone from the root as soon as
    // the panel is opened again.
    EXPECT_EQ(panel->_rootTransform->GetTransform().ChildCount(), 1);
    EXPECT_EQ(ItemTransferUIController::InventoryUIController(), grid);
}

// Every case starts with 2 stone in slot 0 and 5 wood in each of slots 1 and 2. Filling with wood
// takes from slot 1, the first match, and leaves 5 - 1 = 4. Dropping the stone leaves 2 - 1 = 1.
// Where nothing is handed over, the stacks must be unchanged.
TEST_F(ItemTransferTest, FillAndDropMoveOneUnitOrTellWhy) {
    // How the case tries to hand something over: by the button, by a drop from the grid, by a drop
    // of something that is no item, or by a drop when no receiver is bound any more.
    enum class Act { Fill, DropGridSlot0, DropNothing, DropAfterHide, DropAfterReceiverGone };
    const struct {
        const char* name;
        std::vector<std::string> required;
        bool refuse;
        Act act;
        std::vector<std::string> stacks;  // after
        std::vector<std::string> moved;
        std::vector<std::string> tips;
        const char* logged;
    } cases[] = {
        {"fill takes one unit of the first matching stack",
         {kWoodName},
         false,
         Act::Fill,
         {"0:2", "1:4", "2:5"},
         {"0:" + kWoodName},
         {},
         nullptr},
        {"fill with no matching stack tells the description",
         {"Seeds"},
         false,
         Act::Fill,
         {"0:2", "1:5", "2:5"},
         {},
         {"There is no items to put in.\nAble to craft in the stove.|3.000000|0"},
         "Record to add not found."},
        {"a refusing receiver keeps everything",
         {kWoodName},
         true,
         Act::Fill,
         {"0:2", "1:5", "2:5"},
         {},
         {"Cant put in more items|3.000000|0"},
         nullptr},
        {"a grid stack dropped on the slot gives one unit",
         {kStoneName},
         false,
         Act::DropGridSlot0,
         {"0:1", "1:5", "2:5"},
         {"0:" + kStoneName},
         {},
         nullptr},
        {"a stack the receiver does not take stays",
         {kWoodName},
         false,
         Act::DropGridSlot0,
         {"0:2", "1:5", "2:5"},
         {},
         {},
         nullptr},
        {"a drop without an item",
         {kWoodName},
         false,
         Act::DropNothing,
         {"0:2", "1:5", "2:5"},
         {},
         {},
         "[Item Receiver UI Controller] -> UpdateButtons All"},
        {"a drop after the panel was hidden",
         {kStoneName},
         false,
         Act::DropAfterHide,
         {"0:2", "1:5", "2:5"},
         {},
         {},
         "[ItemReceiverUIController] -> No Active Receiver"},
        {"a drop after the receiver was destroyed",
         {kStoneName},
         false,
         Act::DropAfterReceiverGone,
         {"0:2", "1:5", "2:5"},
         {},
         {},
         "[ItemReceiverUIController] -> No Active Receiver"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the inventory first, so that no case sees units moved by an earlier one.
        inventory->DeleteStorage();
        inventory->Add(std::vector<ItemRecordPtr>{Item(kStone, 2, 0), Item(kWood, 5, 1), Item(kWood, 5, 2)});
        // The reference is null once a case has destroyed the receiver, and a case after that one
        // needs a new object.
        if (!receiver) receiver = Engine::SceneObject::Create("Plot")->AddComponent<ScriptedReceiver>();
        receiver->names = c.required;
        receiver->refuse = c.refuse;
        // A hand-over in an earlier case has switched this off.
        receiver->active = true;
        receiver->moved.clear();
        Game::Tips::TipsManager::Instance()->Queue();  // made before the run, so the queue starts empty
        const auto tipsBefore = Tips();
        // The expected message must come from this case, not from the set-up or an earlier one.
        log.Clear();
        Open();
        switch (c.act) {
            case Act::Fill: panel->_fillButton->Click(); break;
            case Act::DropGridSlot0: DropOnSlot(grid->GetSlot(0)->Owner()); break;
            case Act::DropNothing: {
                auto* note = Engine::SceneObject::Create("Note");
                // The dragged object carries a string where the panel looks for an item record, so
                // nothing is moved.
                note->AddComponent<DragUIModule>()->InitializeDrag(std::string("not an item"));
                note->AddComponent<SimpleUISlot>()->Reset();
                DropOnSlot(note);
                break;
            }
            case Act::DropAfterHide: {
                // Fetched before the panel is hidden, because the drop is delivered to this same
                // slot afterwards.
                auto* slot = Shown();
                // Choosing no panel on the player canvas closes the menu and with it the transfer
                // panel, which then lets go of its receiver. The cast gives the null pointer the
                // type the overload needs.
                ui->SetActiveController<PlayerCanvasUIController>()->SetActiveController(
                    static_cast<UIController*>(nullptr));
                EXPECT_EQ(panel->ActiveItemReceiver(), nullptr);
                Engine::PointerData data;
                data.dragObject = grid->GetSlot(0)->Owner();
                slot->Get<DropUIModule>()->OnDrop(data);
                break;
            }
            case Act::DropAfterReceiverGone:
                // The panel is still open here, but its receiver is gone. The drop has to end as
                // it does for a hidden panel, with the same message.
                runtime->DestroyImmediate(receiver->Owner());
                DropOnSlot(grid->GetSlot(0)->Owner());
                break;
        }
        EXPECT_EQ(Stacks(), c.stacks);
        // The reference is null after the case that destroys the receiver, so there is no list to
        // compare.
        if (receiver) {
            EXPECT_EQ(receiver->moved, c.moved);
        }
        auto tips = Tips();
        // Removes the tips that were queued before the case and compares just the new ones. This
        // relies on new tips being placed behind the old ones.
        tips.erase(tips.begin(), tips.begin() + static_cast<std::ptrdiff_t>(tipsBefore.size()));
        EXPECT_EQ(tips, c.tips);
        // A null entry means the log is not checked, not that it must be empty.
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.logged)) << log.Dump();
        }
        // A served receiver shows "1" at full colour; one still waiting stays dimmed without text.
        if (receiver && c.act != Act::DropAfterHide && Shown()) {
            EXPECT_EQ(Shown()->TextModule()->TextComponent()->GetText(), c.moved.empty() ? "" : "1");
            EXPECT_EQ(Shown()->ImageModule()->Image()->GetColor(),
                      c.moved.empty() ? Engine::Color(0.25f, 0.25f, 0.25f, 0.5f) : Engine::Color(1, 1, 1, 1));
        }
        // 200 frames of 0.05 s make 10 s, well beyond the 3 s a tip lasts.
        Frames(200, 0.05f);  // the tips expire
    }
}

TEST_F(ItemTransferTest, TheGridHasAViewPerInventorySlot) {
    // The records are given out of slot order, stone for slot 3 before wood for slot 0, so the
    // views must go by slot and not by position in the list.
    inventory->Insert(std::vector<ItemRecordPtr>{Item(kStone, 2, 3), Item(kWood, 7, 0)});
    ui->SetActiveController<PlayerCanvasUIController>()->SetActiveController<InventoryMenuUIController>();
    ASSERT_EQ(grid->Storage(), inventory);
    // One view per slot, then the slot-count view.
    EXPECT_EQ(grid->SlotCount(), static_cast<std::size_t>(inventory->Limit()) + 1);
    const auto data = [](SimpleUISlot* s) {
        // The pointer form of any_cast gives null when the slot holds something else, so a slot
        // without a record reads as "empty" and nothing is thrown.
        const auto* r = s ? std::any_cast<ItemRecordPtr>(&s->ButtonModule()->clickData) : nullptr;
        return r && *r ? (*r)->Name() + " x" + s->TextModule()->TextComponent()->GetText() : std::string("empty");
    };
    EXPECT_EQ(data(grid->GetSlot(0)), kWoodName + " x7");
    EXPECT_EQ(data(grid->GetSlot(3)), kStoneName + " x2");
    EXPECT_EQ(data(grid->GetSlot(1)), "empty");
    EXPECT_EQ(grid->GetSlot(-1), nullptr);
    // Valid indices run from 0 to the limit: those below it are inventory slots, and the limit
    // itself is the view with the slot count. One step outside either end gives null.
    EXPECT_EQ(grid->GetSlot(inventory->Limit()), grid->CountSlot());
    EXPECT_EQ(grid->GetSlot(inventory->Limit() + 1), nullptr);
    EXPECT_EQ(grid->GetSlot([&](SimpleUISlot& s) { return data(&s) == kStoneName + " x2"; }), grid->GetSlot(3));
    // The grid follows the storage.
    inventory->Discard(inventory->AllRecords().back(), 7);
    EXPECT_EQ(data(grid->GetSlot(0)), "empty");
}

}  // namespace

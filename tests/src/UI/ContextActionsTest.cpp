// The item context actions: one table row per item type (label, usable, what it reaches, the log
// line, the finish signal), the crystal's grant, the controller's own object, and the pop-up menu.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <stdexcept>

#include "../Storage/StorageFixture.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/Shop/ShopBalance.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/ContextMenuUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/ItemStackController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/OpenPackUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace StorageTests;
using namespace Game::UI;
using Architecture::Core::View::UIController;
using Patterns::Portable::UI::UISlot::SimpleUISlot;

namespace {

// Gives the player's storage one item of a type, asks the context menu for its label and runs its
// action, then checks the signals raised, the log and the remaining count. An action raises its
// own signal first, if it has one, and OnUseFinished after it. These signals are static and
// outlive a test, so the fixture clears them at the end. Most checks use a menu whose shop grants
// are faked, while the singleton and the pop-up run on the real one. The pop-up takes its record
// from the tapped slot's click data and builds its buttons from a template.
constexpr int kDestroyItem = 9000001;
constexpr int kHat = 12000001;
constexpr int kWater = 14000001;
constexpr int kWorkTable = 15000001;
constexpr int kTamedRabbit = 18000001;
constexpr int kFoodBox = 19000001;
constexpr int kQuartz = 20000001;
constexpr int kShopBox = 21000001;

// The menu with the shop's grant table replaced: the keys it knows and the rows it was handed.
class FakeGrantMenu : public ContextMenuController {
public:
    // Off at first, so a new fake starts with no grant for the crystal.
    bool knowsCrystal = false;
    std::vector<std::shared_ptr<ShopBalance>> granted;

protected:
    bool HasGrant(const std::string& key) const override { return knowsCrystal && key == CrystalShopKey; }
    // Keeps the row instead of paying it out, so a test can read what would have been granted.
    void Grant(const std::shared_ptr<ShopBalance>& row) override { granted.push_back(row); }
};

class ContextActionsTest : public StorageFixture {
protected:
    ContextActionsTest() : StorageFixture(true) {
        // The eat action looks its food row up in the packaged design database.
        if (const char* content = std::getenv("ISLES_CONTENT_DIR")) Engine::Paths::SetAssetsFolder(content);
        // Used items are taken out of this storage, so counting here shows whether an action
        // consumed anything.
        inventory = model->GetOrCreateStorage(0, 16);
        {
            // The batch closes before the first Frame, so the helper has its list of controllers
            // by the time a frame runs.
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Lootboxes");
            lootboxes = host->AddComponent<Game::LootboxController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(lootboxes)};
            Engine::SceneObject::Create("Roulette")->AddComponent<OpenPackUIController>();
        }
        Frame();
    }
    ~ContextActionsTest() override {
        // The handlers capture locals of the test by reference. Left in these static signals, they
        // would be called in a later test with dangling references.
        for (auto* e : {&ContextMenuController::OnUseFinished(), &ContextMenuController::OnCallEquip(),
                        &ContextMenuController::OnTakeSupply(), &ContextMenuController::OnBuild(),
                        &ContextMenuController::OnEat()})
            e->Clear();
        GameUIManager::OnChangeActive().Clear();
    }
    // Returns the record found in the storage after the add, because the one passed in is a
    // temporary the caller never sees.
    ItemRecordPtr Give(int id, int count) {
        inventory->Add(std::vector<ItemRecordPtr>{Item(id, count)});
        return inventory->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
    }
    int CountOf(int id) const {
        int n = 0;
        // Sums over the records, since one id may be spread over several stacks.
        for (const auto& r : inventory->AllRecords()) n += r->Id() == id ? r->Count() : 0;
        return n;
    }

    std::shared_ptr<ItemStorage> inventory;
    Game::LootboxController* lootboxes = nullptr;
};

TEST_F(ContextActionsTest, EachItemTypeHasItsLabelItsActionAndItsLogLine) {
    auto* menu = Engine::SceneObject::Create("Menu")->AddComponent<FakeGrantMenu>();
    std::vector<std::string> seen;
    // Builds a handler that notes its word and the item's id. One list for all signals shows their
    // order as well as which were raised.
    auto note = [&](const char* what) {
        return [&seen, what](const ItemRecordPtr& r) { seen.push_back(what + std::to_string(r->Id())); };
    };
    ContextMenuController::OnCallEquip().Add(note("equip "));
    ContextMenuController::OnEat().Add(note("eat "));
    ContextMenuController::OnBuild().Add(note("build "));
    ContextMenuController::OnTakeSupply().Add(note("take "));
    ContextMenuController::OnUseFinished().Add(note("finished "));
    // This event belongs to the controller instance, so a chest has to get from the menu to the
    // lootbox controller to raise it.
    lootboxes->OnInitialize.Add(note("roulette "));

    const struct {
        int id;
        // A null label means that CanUse is false and that Use raises nothing, not even the finish
        // signal.
        const char* label;  // none: no action
        // Empty when the action raises no signal of its own. Destroy, Summon and Crash still end
        // with the finish signal.
        const char* reached;
        // The start of the log line; the record's own text follows it.
        const char* logged;
    } cases[] = {
        {kDestroyItem, "Destroy", "", ""},
        {kHat, "Equip Armour", "equip ", "Use Armour "},
        {kAxe, "Equip Weapon", "equip ", "Use Weapon "},
        {kWater, "Eat / Drink", "eat ", "Use Consumable "},
        {kWorkTable, "Build", "build ", "Use Constructions "},
        {kArrow, "Take", "take ", "Use Supply "},
        {kFoodBox, "Open", "roulette ", "Use Chest "},
        {kTamedRabbit, "Summon", "", "Use Summon "},
        {kQuartz, "Crash", "", "Use Crystels "},
        {kWood, nullptr, "", ""},
        {kShopBox, nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ItemRecordPtr record = Give(c.id, 1);
        ASSERT_TRUE(record);
        // A new capture for each row keeps the count of exactly one free of lines from earlier
        // rows.
        Testing::LogCapture log;
        seen.clear();
        EXPECT_EQ(menu->CanUse(record), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(menu->GetContextName(record), c.label);
        }
        menu->Use(record);
        // The hat, for example, must give "equip 12000001" and then "finished 12000001", in that
        // order.
        std::vector<std::string> expected;
        if (*c.reached) expected.push_back(c.reached + std::to_string(c.id));
        // Finishing does not depend on a reward: the crystal row runs with knowsCrystal false and
        // is still announced.
        if (c.label) expected.push_back("finished " + std::to_string(c.id));
        EXPECT_EQ(seen, expected);
        if (*c.logged) {
            EXPECT_EQ(log.Count(std::string(c.logged) + record->ToString()), 1) << log.Dump();
        }
    }
    // A stack of none runs nothing; a null record is the caller's fault in the typed form.
    seen.clear();
    // A count of 0 stops the action although a hat is otherwise usable.
    menu->Use(Item(kHat, 0));
    menu->Use(nullptr);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(menu->CanUse(nullptr));
    EXPECT_THROW(menu->Use(nullptr, Game::Constants::ItemTypes::Weapon), std::invalid_argument);
    // The caller's type wins over the record's.
    menu->Use(Item(kWood, 1), Game::Constants::ItemTypes::Supply);
    // Wood has no action under its own type, yet run as a Supply it raises both the take and the
    // finish signal.
    EXPECT_EQ(seen, (std::vector<std::string>{"take " + std::to_string(kWood), "finished " + std::to_string(kWood)}));
}

TEST_F(ContextActionsTest, ACrystalGoesOnlyForAGrantThatExists) {
    auto* menu = Engine::SceneObject::Create("Menu")->AddComponent<FakeGrantMenu>();
    ItemRecordPtr crystals = Give(kQuartz, 3);
    {
        Testing::LogCapture log;
        // The grant is looked up before the crystal is removed. Without one, all 3 stay and a
        // warning is logged, so nothing is lost for no return.
        menu->Use(crystals);
        EXPECT_EQ(CountOf(kQuartz), 3);
        EXPECT_TRUE(menu->granted.empty());
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[ContextMenu] No grant for ADS_CRYSTAL"));
    }
    menu->knowsCrystal = true;
    menu->Use(crystals);
    // One use takes one crystal from the stack, 3 to 2, not the whole stack.
    EXPECT_EQ(CountOf(kQuartz), 2);
    ASSERT_EQ(menu->granted.size(), 1u);
    EXPECT_EQ(menu->granted[0]->ShopKey, "ADS_CRYSTAL");
    // The row for that single crystal carries an amount of 300, with a Chance of 1.
    EXPECT_EQ(menu->granted[0]->ItemCount, 300);
    EXPECT_EQ(menu->granted[0]->Chance, 1.0f);
}

TEST_F(ContextActionsTest, TheMenuIsCreatedOnFirstUseAndKeptAcrossLoads) {
    ContextMenuController* menu = ContextMenuController::Instance();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Owner()->Name(), "~ContextMenuController");
    EXPECT_TRUE(menu->DontDestroy());
    // Living in the kept scene is what lets the menu outlast a scene load.
    EXPECT_EQ(menu->Owner()->GetScene(), runtime->KeptScene());
    // A second call returns the same object and does not create another.
    EXPECT_EQ(ContextMenuController::Instance(), menu);
    // The real grant table has no crystal key yet: the crystal stays.
    ItemRecordPtr crystal = Give(kQuartz, 1);
    menu->Use(crystal);
    EXPECT_EQ(CountOf(kQuartz), 1);
}

TEST_F(ContextActionsTest, StackSizesByType) {
    // The hat, the axe and the rabbit take a stack each per piece, while wood and water go up to
    // 30.
    for (auto [id, size] : {std::pair{kHat, 1}, {kAxe, 1}, {kTamedRabbit, 1}, {kWood, 30}, {kWater, 30}})
        EXPECT_EQ(ItemStackController::GetItemStackSize(id), size) << id;
}

TEST_F(ContextActionsTest, ThePopUpOpensOnceAndASecondTapClosesIt) {
    ContextMenuController::Instance();
    auto* popup = Engine::SceneObject::Create("Popup")->AddComponent<ContextMenuUIController>();
    // The action buttons are created under this child, so its child count is the number of actions
    // offered.
    popup->_root = Engine::CreateChild(*popup->Owner(), "Buttons");
    // A slot view as the editor wires one: image, text and button modules.
    auto makeSlot = [](const char* name) {
        auto* object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::Button>();
        Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>();
        // The modules look up the image, text and button when reset, so those are added first. The
        // slot's own Reset comes last, once its three modules exist.
        object->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
        object->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
        object->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
        auto* slot = object->AddComponent<SimpleUISlot>();
        slot->Reset();
        return slot;
    };
    auto* prefab = makeSlot("ButtonTemplate")->Owner();
    // The template stays hidden, since it serves just as the source for the pop-up's buttons.
    prefab->SetActive(false);
    popup->_buttonPrefab = prefab;
    auto* behaviour = Engine::SceneObject::Create("Blocker")->AddComponent<Engine::Text>();
    popup->_disableComponents = {Engine::Ref<Engine::Component>(behaviour)};
    // Puts the pop-up in its closed state first: the listed components are disabled while it is
    // closed and enabled while it is open.
    popup->DisableAndClear();
    EXPECT_FALSE(behaviour->Enabled());

    auto slotFor = [&](std::any data) {
        auto* slot = makeSlot("Slot");
        // The click data is a std::any, so a slot can also carry something that is not a record,
        // as tried further down.
        slot->ButtonModule()->clickData = std::move(data);
        return slot;
    };
    std::vector<int> finished;
    ContextMenuController::OnUseFinished().Add([&](const ItemRecordPtr& r) { finished.push_back(r->Id()); });

    ItemRecordPtr axe = Give(kAxe, 1);
    SimpleUISlot* axeSlot = slotFor(axe);
    Testing::LogCapture log;
    popup->SetActive(axeSlot);
    EXPECT_TRUE(log.Has("ContextMenu SetActive " + std::to_string(kAxe)));
    EXPECT_EQ(popup->ActiveInventoryRecord(), axe);
    // The open pop-up hangs under the tapped slot, 75 units above it, and so moves with it.
    EXPECT_EQ(popup->GetTransform().Parent(), &axeSlot->GetTransform());
    EXPECT_EQ(popup->GetTransform().LocalPosition(), Engine::Vector3(0, 75, 0));
    EXPECT_TRUE(behaviour->Enabled());
    ASSERT_EQ(popup->_root->GetTransform().ChildCount(), 1);
    auto* button = popup->_root->GetTransform().GetChild(0)->Owner()->GetComponent<SimpleUISlot>();
    EXPECT_EQ(button->Owner()->GetComponentInChildren<Engine::Text>()->GetText(), "Equip Weapon");

    // Closing drops the record, disables the listed component again and detaches the pop-up from
    // the slot.
    popup->SetActive(axeSlot);  // the same item again: closed
    EXPECT_FALSE(popup->ActiveInventoryRecord());
    EXPECT_FALSE(behaviour->Enabled());
    EXPECT_EQ(popup->GetTransform().Parent(), nullptr);

    popup->SetActive(axeSlot);
    // The button is fetched again because this opening has its own, separate from the one read
    // before the close.
    popup->_root->GetTransform().GetChild(0)->Owner()->GetComponent<SimpleUISlot>()->ButtonModule()->Click();
    // One click runs the action once, and the pop-up then closes without another tap.
    EXPECT_EQ(finished, std::vector<int>{kAxe});
    EXPECT_FALSE(popup->ActiveInventoryRecord());

    // Data of another type is logged as an error and opens nothing.
    popup->SetActive(slotFor(std::string("not a record")));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Not Inventory Record;"));
    // Wood is a valid record but has no action, so the pop-up logs a different error and stays
    // closed, with no record held.
    popup->SetActive(slotFor(Give(kWood, 2)));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Craft Action Not Found!"));
    EXPECT_FALSE(popup->ActiveInventoryRecord());
    EXPECT_FALSE(behaviour->Enabled());
}

}  // namespace

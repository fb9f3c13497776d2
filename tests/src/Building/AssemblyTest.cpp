// Assembly sites: setting a site up from its design row, deliveries from the inventory and by drop, the
// completion message, the screen's buttons and list, and handing the items back.
#include <gtest/gtest.h>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/EventManager/EventManager.h"
#include "AssemblySite.h"
#include "BuildScene.h"
#include "CommonCode/Portable/UI/UISlot/Modules/BorderUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleInteractionComponent.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleRecipeUIController.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleUIController.h"
#include "Game/Core/DataBase/Classes/UpgradeBalance.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Drop/DropModule.h"
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "engine/ui/Text.h"

using namespace BuildTests;
using namespace Game::BuildSystem::ConstructionAssemble;
using namespace AssemblyTests;
using Game::Interaction::GameInteractables::StorageHandlerComponent;
using Game::Inventory::ItemRecord;
using StorageTests::kStone;
using StorageTests::kWood;

namespace {

// Each test creates a site entity in the build scene, puts counted items into the site's storage
// and the player's inventory, and checks where they end up after a delivery or a return. The
// controller is driven directly or through the panel, its list and its buttons, which the fixture
// wires by hand. A site takes its recipe when it is created, so the design rows have to exist
// first. This listener keeps the item id of each completion message, in order of arrival.
struct Heard : std::enable_shared_from_this<Heard> {
    std::vector<int> ids;
    void On(AssembleController::ConstructionAssembled& m) { ids.push_back(m.ItemId); }
};

class Assembly : public BuildScene {
protected:
    Assembly() {
        // Comes before any site is created, since a site looks up its design row at creation. The
        // counts 5 and 2 are the base of the numbers in the tests below.
        controller = AssemblyTests::AddAssembly(*runtime, kWood, 5, kStone, 2);
        {
            Engine::Runtime::Batch batch(*runtime);
            BuildPanel();
        }
        // Runs after the batch above has closed, so the panel's objects have had a frame before a
        // test uses them.
        Frame();
        root->EventManager()->SubscribeTo(heard, &Heard::On);
        // Drops the messages of the setup, so the log checks of a test see what the test itself
        // caused.
        log.Clear();
    }

    // Builds the chain of inventory menu, assemble panel and required-items list. The list gets
    // its spawner and the panel its list and buttons before the menu is handed to the player.
    void BuildPanel() {
        auto* inventoryMenu =
            Engine::CreateChild(*player->Owner(), "InventoryMenu")->AddComponent<Game::UI::InventoryMenuUIController>();
        inventoryMenu->Reset();
        panel = Engine::CreateChild(*inventoryMenu->Owner(), "Assemble")->AddComponent<AssembleUIController>();
        panel->Reset();
        list = Engine::CreateChild(*panel->Owner(), "Required")->AddComponent<AssembleRecipeUIController>();
        list->Reset();
        auto* slots = Engine::CreateChild(*list->Owner(), "Slots");
        auto* slotTemplate = AssembleRecipeUIController::CreateSlotTemplate(*slots, "RequiredSlot");
        list->_spawner = slots->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        // The template sits beside the root rather than under it, apart from the slots spawned
        // there.
        list->_spawner->Initialize(&Engine::CreateChild(*slots, "Root")->GetTransform(), slotTemplate);
        panel->assembleRecipeUIController = list;
        panel->assembleButton = Engine::CreateChild(*panel->Owner(), "Assemble")->AddComponent<Engine::Button>();
        panel->moveItemsButton = Engine::CreateChild(*panel->Owner(), "MoveItems")->AddComponent<Engine::Button>();
        inventoryMenu->panels = {Engine::Ref<Architecture::Core::View::UIController>(panel)};
        player->panels.emplace_back(inventoryMenu);
    }

    Patterns::ECS::GameEntity* Site(int id, const char* balance = "AssemblySite") {
        return AssemblyTests::AddSite(*runtime, id, balance);
    }
    static AssembleComponent* Of(Patterns::ECS::GameEntity* site) { return site->Get<AssembleComponent>(); }
    // Counts the item over the whole site storage, however many stacks it is split into.
    static int SiteHeld(Patterns::ECS::GameEntity* site, int id) {
        return AssembleController::GetItemTotalCount(id, *AssembleController::SiteStorage(Of(site)));
    }
    // Expects a null answer from the storage, which the tests take as the whole count being
    // stored; a setup that does not fit fails here.
    void SiteStore(Patterns::ECS::GameEntity* site, int id, int count) {
        ASSERT_EQ(AssembleController::SiteStorage(Of(site))->Add(ItemRecord::Builder::CreateRecord(id, count)),
                  nullptr);
    }
    // One text per spawned slot in list order, in the form held/required, such as "3/5". Slots of
    // another type are skipped.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& s : list->_spawner->Spawned())
            if (auto* slot = dynamic_cast<UISlot*>(s.Get()))
                out.push_back(slot->TextModule()->TextComponent()->GetText());
        return out;
    }
    using UISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    AssembleController* controller = nullptr;
    AssembleUIController* panel = nullptr;
    AssembleRecipeUIController* list = nullptr;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    // Bound to the listener's vector, so it has to be declared after the listener: members are
    // initialised in the order of declaration.
    const std::vector<int>& announced = heard->ids;
};

// Covers three outcomes at creation: a name with an item and an upgrade row, a name without an
// item, and an item without an upgrade row. The first alone gets the interaction option.
TEST_F(Assembly, ASiteTakesItsRowAndOptionWhenCreatedAndANameWithoutItemWarnsOnce) {
    auto* site = Site(7001);
    auto* component = Of(site);
    EXPECT_EQ(component->SourceId, kSiteItem);
    EXPECT_EQ(component->TargetId, kTargetItem);
    EXPECT_EQ(component->RecipeId, kSiteRecipe);
    ASSERT_EQ(component->RequiredItems.size(), 2u);
    EXPECT_EQ(component->RequiredItems[0]->ResourceId, kWood);
    ASSERT_NE(site->Get<StorageHandlerComponent>(), nullptr);
    // The storage is kept under the site's persistent id, which is why sites in one test need ids
    // of their own.
    EXPECT_EQ(AssembleController::SiteStorage(component)->HandlerId(), 7001);
    auto* option = site->Owner()->GetComponent<AssembleInteractionComponent>();
    ASSERT_NE(option, nullptr);
    EXPECT_FLOAT_EQ(option->InteractTime(), 0.3f);

    // Using the option opens the panel on this site.
    option->Use();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->Component(), component);
    // Nothing has been delivered yet, and the rows follow the recipe's order, Wood before Stone.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0/5", "0/2"}));

    // No item of that name: no option, one warning for any number of such sites.
    auto* stray = Site(7002, "NoSuchSite");
    Site(7003, "NoSuchSite");
    EXPECT_EQ(stray->Owner()->GetComponent<AssembleInteractionComponent>(), nullptr);
    EXPECT_EQ(Of(stray)->TargetId, 0);
    // Two sites share the unknown name, so a count of 1 shows that the warning is given per name
    // and not per site.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[AssembleController] No item named NoSuchSite"), 1);
    // An item without an upgrade row: no option, silently.
    auto* plain = Site(7004, "CaneFloor");
    EXPECT_EQ(plain->Owner()->GetComponent<AssembleInteractionComponent>(), nullptr);
}

TEST_F(Assembly, BringingMovesOnlyWhatIsMissingAndAssemblingOnlyAnnounces) {
    auto* site = Site(7001);
    // With 3 of 5 Wood at the site, 2 are missing: the inventory goes from 10 to 8 and the site
    // reaches 5. The single Stone moves too, as a partial delivery is allowed.
    SiteStore(site, kWood, 3);
    Store(kWood, 10);
    Store(kStone, 1);
    controller->CollectResourcesFromPlayer(Of(site));
    EXPECT_EQ(Held(kWood), 8);
    EXPECT_EQ(SiteHeld(site, kWood), 5);
    EXPECT_EQ(Held(kStone), 0) << "1 of 2 missing was there";
    EXPECT_EQ(SiteHeld(site, kStone), 1);
    EXPECT_FALSE(AssembleController::CanAssemble(Of(site)));
    // With one Stone still missing the call does nothing and sends no message.
    controller->TryAssemble(Of(site));
    EXPECT_TRUE(announced.empty());

    Store(kStone, 4);
    // Only 1 Stone is missing now, so 3 of the 4 stay in the inventory.
    controller->CollectResourcesFromPlayer(Of(site));
    EXPECT_EQ(Held(kStone), 3);
    EXPECT_EQ(SiteHeld(site, kStone), 2);
    ASSERT_TRUE(AssembleController::CanAssemble(Of(site)));
    controller->TryAssemble(Of(site));
    controller->TryAssemble(Of(site));
    // Assembling consumes nothing, so the second call finds the site as complete as before and
    // announces the target again.
    EXPECT_EQ(announced, (std::vector<int>{kTargetItem, kTargetItem}));
    EXPECT_EQ(SiteHeld(site, kWood), 5) << "the resources stay";
    EXPECT_TRUE(Engine::Exists(site));
    AssembleController::ConstructionAssembled message(1);
    EXPECT_EQ(message.Name(), "Target");
}

TEST_F(Assembly, ADeliveryTheSiteCannotHoldGoesBackToItsSource) {
    auto* site = Site(7001);
    // Ten slots taken by other items: nothing fits, nothing is lost.
    for (int i = 0; i < 10; ++i) SiteStore(site, 11000003 + i % 2, 30);
    Store(kWood, 10);
    Store(kStone, 3);
    // The sum over both sides shows that nothing is lost or doubled, and the checks after it show
    // that the items are back at their source.
    const int before = Held(kWood) + SiteHeld(site, kWood);
    controller->CollectResourcesFromPlayer(Of(site));
    EXPECT_EQ(Held(kWood) + SiteHeld(site, kWood), before);
    EXPECT_EQ(Held(kWood), 10);
    EXPECT_EQ(Held(kStone), 3);
}

TEST_F(Assembly, ADeliveryJoinsAnyStackOfTheItemAtTheSiteThenTheLowestFreeSlot) {
    struct Case {
        const char* name;
        bool woodAtSite;  // 2 Wood in site slot 3 (slots 0 .. 2 hold fiber)
        int expectedSlot;
        int expectedCount;
    };
    // A new id for each case gives it an empty site storage.
    int id = 7101;
    for (const Case c : {Case{"a stack at another slot", true, 3, 5}, Case{"no stack yet", false, 3, 5}}) {
        SCOPED_TRACE(c.name);
        auto* site = Site(id++);
        for (int i = 0; i < 3; ++i) SiteStore(site, 11000003, 30);
        if (c.woodAtSite) SiteStore(site, kWood, 2);
        // Wood left from the first case would change the inventory count of the second. An empty
        // inventory is skipped, so no empty list is passed on.
        if (!inventory->AllRecords().empty()) {
            ASSERT_TRUE(inventory->Delete(inventory->AllRecords()));
        }
        // Source slot 5 differs from the expected site slot 3, so a delivery that kept the
        // source's slot number would be noticed.
        Store(kWood, 10, 5);  // from inventory slot 5
        controller->CollectResourcesFromPlayer(Of(site));
        const auto storage = AssembleController::SiteStorage(Of(site));
        const auto woods = storage->FilteredRecords([](const ItemRecord& r) { return r.Id() == kWood; });
        ASSERT_EQ(woods.size(), 1u);
        EXPECT_EQ(woods.front()->SlotId().value_or(-1), c.expectedSlot);
        EXPECT_EQ(woods.front()->Count(), c.expectedCount);
        // With 2 Wood at the site 3 are moved and 10 - (5 - 2) = 7 remain; without any, all 5 are
        // moved and 5 remain.
        EXPECT_EQ(Held(kWood), 10 - (c.expectedCount - (c.woodAtSite ? 2 : 0)));
    }
}

TEST_F(Assembly, DroppingAnItemDeliversFromItsStorageAndTheListFollows) {
    auto* site = Site(7001);
    // Opens the panel on this site first, so the list has the slots used for the drops below.
    site->Owner()->GetComponent<AssembleInteractionComponent>()->Use();
    Store(kWood, 7, 0);
    Store(kTableItem, 1, 1);
    auto wood = inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kWood; });
    // The table is not in the recipe, so it is refused with a message and stays in the inventory.
    controller->CollectResource(
        Of(site), inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kTableItem; }), inventory);
    EXPECT_TRUE(log.Has("Item Not Required"));
    EXPECT_EQ(Held(kTableItem), 1);

    // A record dragged onto a slot: its storage is looked up.
    auto* slot = dynamic_cast<UISlot*>(list->_spawner->Spawned()[0].Get());
    auto* drag = slot->FirstOrCreate<Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule>();
    drag->InitializeDrag(wood);
    // Put together before the drop, because the delivery changes the record and with it the text
    // it may give.
    const std::string dropped = "[AssembleUIController] -> HandleDrop " + wood->ToString() + " 0";
    list->HandleDrop(drag, slot);
    EXPECT_TRUE(log.Has(dropped)) << log.Dump();
    // The site needs 5 of the 7 Wood, so 2 stay behind.
    EXPECT_EQ(Held(kWood), 2);
    EXPECT_EQ(SiteHeld(site, kWood), 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"5/5", "0/2"}));
    auto* border = dynamic_cast<UISlot*>(list->_spawner->Spawned()[0].Get())
                       ->Get<Patterns::Portable::UI::UISlot::Modules::BorderUIModule>();
    ASSERT_NE(border, nullptr);
    // The Wood row is complete at 5/5, and its border is shown.
    EXPECT_TRUE(border->_border->Owner()->ActiveSelf());
    // Never beyond the required count.
    list->HandleDrop(drag, slot);
    // The same record still has 2 Wood to give, but nothing is missing, so the repeated drop moves
    // none.
    EXPECT_EQ(SiteHeld(site, kWood), 5);
    // A drop without a drag module or slot is tolerated; it is logged with "null" for the record
    // and -1 for the slot.
    list->HandleDrop(nullptr, nullptr);
    EXPECT_TRUE(log.Has("[AssembleUIController] -> HandleDrop  null  -1")) << log.Dump();

    // The buttons: move items while something lacks, assemble once all is there.
    EXPECT_FALSE(panel->assembleButton->Owner()->ActiveSelf());
    EXPECT_TRUE(panel->moveItemsButton->Owner()->ActiveSelf());
    // The 2 Stone are the last items missing, so one click on the move button completes the site
    // and the two buttons change places.
    Store(kStone, 2);
    panel->moveItemsButton->Click();
    EXPECT_TRUE(panel->assembleButton->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->moveItemsButton->Owner()->ActiveSelf());
    panel->assembleButton->Click();
    EXPECT_EQ(announced.size(), 1u);
}

// Returns items twice: first into an inventory with room, through the list, then into a full one,
// directly through the controller.
TEST_F(Assembly, ReturningHandsTheItemsBackAndSpillsWhatDoesNotFit) {
    auto* site = Site(7001);
    SiteStore(site, kWood, 4);
    SiteStore(site, kStone, 2);
    // The list is tied to the site directly here, without opening the panel.
    list->Initialize(Of(site));
    list->ReturnItems();
    EXPECT_EQ(Held(kWood), 4);
    EXPECT_EQ(Held(kStone), 2);
    EXPECT_TRUE(AssembleController::SiteStorage(Of(site))->AllRecords().empty());

    // A full inventory: the rest lies in a sack next to the player.
    SiteStore(site, kWood, 30);
    // Fills just the free slots, so the stack of 4 Wood from the first return stays as the one
    // place that can take more Wood.
    for (int i = 0; i < inventory->Limit(); ++i)
        if (!(*inventory)[i]) Store(kTableItem, 1, i);
    controller->ReturnItems(Of(site));
    EXPECT_TRUE(AssembleController::SiteStorage(Of(site))->AllRecords().empty());
    // The stack takes 26 of the 30 returned Wood (4 + 26 = 30), which leaves 4 to spill.
    EXPECT_EQ(Held(kWood), 30) << "the stack of 4 filled up";
    EXPECT_TRUE(Tipped("Inventory is full!"));
}

}  // namespace

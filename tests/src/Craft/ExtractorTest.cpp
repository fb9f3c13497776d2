// The extractor: its storages and their ids, unit-by-unit hand-over against the game clock, the
// screen's fill, take, drop and buttons, and the cases where nothing may be handed over.
#include <gtest/gtest.h>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CraftActionsScene.h"
#include "Game/Core/CraftSystem/Workbenches/Data/WorkbenchBalance.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/AdvancedWorkbenchModule.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorController.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorUIController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsUIController.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "support/GameSlice.h"

using namespace CraftTests;
using Game::Core::Development::Components::GameIdComponent;
using Game::Core::Development::Systems::GameIdentifierSystem;
using Game::Craft::Workbenches::AdvancedWorkbenchModule;
using Game::Craft::Workbenches::WorkbenchComponent;
using Game::QuickSlots::QuickSlotsUIController;
using Game::UI::ExtractorController;
using Game::UI::ExtractorUIController;
using Patterns::Portable::UI::UISlot::SimpleUISlot;
using StorageTests::kWood;

namespace {

constexpr int kType = 9;             // a bench type of the tests' own
constexpr int kMushroom = 10000008;  // the resource
constexpr int kRoasted = 14000004;   // the product: 2 per unit, 10 s a unit
constexpr int kPotato = 10010002;    // the resource of a recipe that needs 2 a unit
// The product of the potato recipe, one for every two potatoes.
constexpr int kBaked = 14000006;
// The pit's persistent id. Its source storage uses this id and its output storage the next one, so
// both numbers are taken once the pit exists.
constexpr int kId = 7001;

class ExtractorTest : public CraftActionsScene {
protected:
    ExtractorTest() {
        // The rows go in before the controller or any extractor is created, so both see them from
        // the start. They give the bench type two recipes of one ingredient each.
        Recipe(901, kType, 10.0f, kRoasted, 2);
        Ingredient(901, kMushroom, 1);
        Recipe(902, kType, 5.0f, kBaked, 1);
        Ingredient(902, kPotato, 2);
        {
            // The block closes the batch before Frame runs, so the identity system, the controller
            // and the panel are all wired to each other by their first frame.
            Engine::Runtime::Batch batch(*runtime);
            Testing::GameSlice game("Systems");
            ids = game.Add<GameIdentifierSystem>();
            game.Collect(runtime->FindObjectOfType<Patterns::ECS::EntityManager>());
            auto* host = Engine::SceneObject::Create("Extractors");
            controller = host->AddComponent<ExtractorController>();
            controller->workbenchController = benches;
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller)};
            BuildPanel();
        }
        Frame();
    }

    void BuildPanel() {
        auto* inventoryMenu =
            Engine::CreateChild(*player->Owner(), "InventoryMenu")->AddComponent<Game::UI::InventoryMenuUIController>();
        auto* object = Engine::CreateChild(*inventoryMenu->Owner(), "Extractor");
        screen = object->AddComponent<ExtractorUIController>();
        // The loop walks the screen's two slot fields by address, so the assignment fills the
        // fields themselves. Comparing addresses decides which slot is named In and which Out.
        for (auto* slot : {&screen->receiverSlot, &screen->resultSlot}) {
            *slot = QuickSlotsUIController::CreateSlotTemplate(*object, slot == &screen->receiverSlot ? "In" : "Out");
            (*slot)->Owner()->SetActive(true);
        }
        screen->takeButton = Engine::CreateChild(*object, "Take")->AddComponent<Engine::Button>();
        screen->fillButton = Engine::CreateChild(*object, "Fill")->AddComponent<Engine::Button>();
        screen->ProgressPanel =
            Engine::CreateChild(*object, "Progress")->AddComponent<Game::UI::CraftProgressUIController>();
        screen->panelName = Engine::CreateChild(*object, "Name")->AddComponent<Engine::Text>();
        inventoryMenu->Reset();
        screen->Reset();
        screen->ProgressPanel->Reset();
        screen->SetController(controller);
        // The screen is reached in two steps: the player knows the menu, and the menu knows the
        // screen. The menu's list is replaced as a whole after its Reset, so the extractor screen
        // is its only panel.
        player->panels.emplace_back(inventoryMenu);
        inventoryMenu->panels = {Engine::Ref<Architecture::Core::View::UIController>(screen)};
        // The screen starts hidden, so a test has to open a workbench before it uses the screen.
        object->SetActive(false);
    }

    // An extractor entity of the tests' bench type, with its persistent id (0: not yet set).
    AdvancedWorkbenchModule* Extractor(int id = kId) {
        AdvancedWorkbenchModule* module = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* object = Engine::SceneObject::Create("Pit");
            object->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId("Pit");
            // The id is set before the workbench module joins the object, and the entity component
            // comes last. All this happens in one batch, so the frame below first meets a complete
            // entity.
            object->AddComponent<GameIdComponent>()->SetHandlerId(id);
            module = object->AddComponent<AdvancedWorkbenchModule>();
            // Each extractor gets a balance object of its own, so setting the bench type leaves
            // the design data alone.
            auto balance = std::make_shared<Game::Craft::Workbenches::WorkbenchBalance>();
            balance->SetWorkbenchType(kType);
            object->AddComponent<WorkbenchComponent>()->SetBalance(balance);
            object->AddComponent<Patterns::ECS::GameEntity>();
        }
        Frame();
        return module;
    }
    // Adds up all records of the item, since a stack may be split over several slots. An absent
    // item gives 0, but the storage itself must exist.
    static int Count(const std::shared_ptr<StorageTests::ItemStorage>& storage, int item) {
        int n = 0;
        for (const auto& r : storage->AllRecords())
            if (r->Id() == item) n += r->Count();
        return n;
    }
    // The process row of the place as the file holds it, or none.
    std::optional<int> StoredMultiplier(int place) {
        // Without this the answer could come from the cached row, and a process that was never
        // written or never deleted in the file would go unnoticed.
        ForgetCachedProcesses();
        auto row = CraftController::LoadData(place);
        if (!row) return std::nullopt;
        return row->Multiplier;
    }
    static bool Shown(Engine::Component* c) { return c->Owner()->ActiveSelf(); }
    // The extractor opened, `units` of mushrooms put in through the screen's fill.
    AdvancedWorkbenchModule* Filled(int units) {
        auto* pit = Extractor();
        // Opening comes first because the screen works on the selected extractor. Fill then moves
        // the mushrooms from the inventory into its source, which starts the process.
        pit->OpenWorkbench();
        if (units) Store(kMushroom, units);
        screen->Fill();
        return pit;
    }

    GameIdentifierSystem* ids = nullptr;
    ExtractorController* controller = nullptr;
    ExtractorUIController* screen = nullptr;
};

TEST_F(ExtractorTest, StoragesAppearOnceTheIdIsSetAndTheOutputIdIsGivenToNoEntity) {
    // Before the identity system keys the entity.
    ids->Owner()->SetActive(false);
    auto* pit = Extractor(0);
    EXPECT_EQ(pit->SourceStorage(), nullptr);
    EXPECT_EQ(pit->TargetStorage(), nullptr);
    ids->Owner()->SetActive(true);

    // Setting the id is enough to make both storages appear, as no frame runs between this and the
    // checks.
    pit->Owner()->GetComponent<GameIdComponent>()->SetHandlerId(kId);
    ASSERT_NE(pit->SourceStorage(), nullptr);
    ASSERT_NE(pit->TargetStorage(), nullptr);
    EXPECT_EQ(pit->SourceStorage()->HandlerId(), kId);
    EXPECT_EQ(pit->TargetStorage()->HandlerId(), kId + 1);
    EXPECT_EQ(pit->SourceStorage()->Limit(), 1);
    // The module hands out the storage registered in the model under that id, not a private copy.
    EXPECT_EQ(pit->TargetStorage(), model->GetStorage(kId + 1));
    EXPECT_TRUE(ids->IsReserved(kId + 1));

    // A stored entity asking for the reserved id gets another one; generated ids step over it.
    auto* other = Extractor(kId + 1);
    const int given = other->Owner()->GetComponent<GameIdComponent>()->HandlerId();
    EXPECT_NE(given, kId + 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "is reserved"));
    for (int i = 0; i < 20; ++i) EXPECT_NE(ids->GenerateId(), kId + 1);
}

TEST_F(ExtractorTest, UnitsAreHandedOverAsTheyFinishAndTheRestRestarts) {
    auto* pit = Filled(5);
    EXPECT_EQ(Held(kMushroom), 0);
    EXPECT_EQ(Count(pit->SourceStorage(), kMushroom), 5);
    ASSERT_TRUE(pit->Data());
    EXPECT_EQ(pit->Data()->Multiplier, 5);
    // Five units at 10 s each make one process of 50 s, not five separate ones.
    EXPECT_DOUBLE_EQ(pit->Data()->TotalTime().TotalSeconds(), 50.0);
    EXPECT_EQ(StoredMultiplier(kId), 5);
    Frame();
    EXPECT_FALSE(Shown(screen->fillButton.Get()));
    EXPECT_FALSE(Shown(screen->takeButton.Get()));

    // Exactly one unit's time: nothing yet.
    clock->Advance(10.0);
    Frame();
    EXPECT_EQ(Count(pit->TargetStorage(), kRoasted), 0);

    // Closed for a while, then opened at 25 s: two units (4 products) and a new 30 s process for 3.
    player->OpenHud();
    Frame();
    EXPECT_EQ(controller->SelectedExtractor(), nullptr);
    // This brings the clock to 25 s. The frame after it hands nothing over, because a closed
    // extractor settles its finished units only when it is opened.
    clock->Advance(15.0);
    Frame();
    EXPECT_EQ(Count(pit->TargetStorage(), kRoasted), 0);
    pit->OpenWorkbench();
    // At 25 s two units of 10 s are complete, which gives 2 times 2 products and leaves 3
    // mushrooms. The 5 s already spent on the third unit are dropped, as the new process runs the
    // full 30 s. No frame is needed: opening settles at once.
    EXPECT_EQ(Count(pit->TargetStorage(), kRoasted), 4);
    EXPECT_EQ(Count(pit->SourceStorage(), kMushroom), 3);
    ASSERT_TRUE(pit->Data());
    EXPECT_EQ(pit->Data()->Multiplier, 3);
    EXPECT_DOUBLE_EQ(pit->Data()->TotalTime().TotalSeconds(), 30.0);
    Frame();
    EXPECT_TRUE(Shown(screen->takeButton.Get()));

    screen->Take();
    EXPECT_EQ(Held(kRoasted), 4);
    EXPECT_EQ(pit->TargetStorage()->SlotsCount(), 0);
}

TEST_F(ExtractorTest, OneHandOverNeverGivesMoreThanTheProcessCovers) {
    auto* pit = Filled(5);
    player->OpenHud();
    Frame();
    // Long closed: all five units at once, not the time's worth.
    clock->Advance(500.0);
    pit->OpenWorkbench();
    EXPECT_EQ(Count(pit->TargetStorage(), kRoasted), 10);
    EXPECT_EQ(pit->SourceStorage()->SlotsCount(), 0);
    EXPECT_EQ(pit->Data(), nullptr);
    EXPECT_EQ(StoredMultiplier(kId), std::nullopt);

    // A source that lost units behind the process's back hands over only what it still covers.
    Store(kMushroom, 5);
    screen->Fill();
    // Two of the five mushrooms remain while the process still counts five.
    pit->SourceStorage()->Discard(pit->SourceStorage()->AllRecords().front(), 3);
    clock->Advance(60.0);
    // Five units are asked for and two are covered, so 4 products join the earlier 10.
    pit->CompleteCraft(5);
    EXPECT_EQ(Count(pit->TargetStorage(), kRoasted), 14);
    EXPECT_EQ(pit->SourceStorage()->SlotsCount(), 0);
}

TEST_F(ExtractorTest, LessThanOneUnitStartsNothing) {
    auto* pit = Extractor();
    pit->OpenWorkbench();
    Store(kPotato, 1);
    // The potato recipe needs 2 a unit. The single potato is accepted into the source all the same
    // and waits there without a process.
    screen->ReceiveItem(inventory->AllRecords().front());
    EXPECT_EQ(Count(pit->SourceStorage(), kPotato), 1);
    EXPECT_EQ(pit->Data(), nullptr);
    EXPECT_EQ(StoredMultiplier(kId), std::nullopt);
    // Shows that time alone does not start it later: after 100 s the potato is still there and the
    // output is empty.
    clock->Advance(100.0);
    Frames(2);
    EXPECT_EQ(pit->TargetStorage()->SlotsCount(), 0);
    EXPECT_EQ(Count(pit->SourceStorage(), kPotato), 1);
}

TEST_F(ExtractorTest, TakingTheResourceBackOutDeletesTheProcess) {
    auto* pit = Filled(5);
    Frame();
    ASSERT_EQ(StoredMultiplier(kId), 5);
    // The move goes from storage to storage and bypasses the screen, so the module has to react to
    // its source running empty. If it did not, the process would go on without a resource.
    pit->SourceStorage()->Move(pit->SourceStorage()->AllRecords().front(), *inventory, 0, true);
    EXPECT_EQ(Held(kMushroom), 5);
    EXPECT_EQ(pit->Data(), nullptr);
    EXPECT_EQ(StoredMultiplier(kId), std::nullopt);
    Frame();
    EXPECT_TRUE(Shown(screen->fillButton.Get()));
}

TEST_F(ExtractorTest, AProductThatDoesNotFitMovesNothingAndTheWholeStackRestarts) {
    auto* pit = Filled(3);
    auto other = Game::Inventory::ItemRecord::Builder::CreateRecord(kWood, 1);
    // The Wood is put straight into the output to block it, so that the finished product finds no
    // room.
    ASSERT_EQ(pit->TargetStorage()->Add(other), nullptr);
    clock->Advance(25.0);
    // The extractor is still open, so this frame attempts the hand-over by itself. Two units are
    // done at 25 s, but when their product cannot be placed no mushroom may be used up, and the
    // new process counts all 3 again.
    Frame();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "cant complete craft"));
    EXPECT_EQ(Count(pit->TargetStorage(), kRoasted), 0);
    EXPECT_EQ(Count(pit->TargetStorage(), kWood), 1);
    EXPECT_EQ(Count(pit->SourceStorage(), kMushroom), 3);
    ASSERT_TRUE(pit->Data());
    EXPECT_EQ(pit->Data()->Multiplier, 3);
}

TEST_F(ExtractorTest, FillAndDropsWithoutWhatTheyNeed) {
    auto* pit = Extractor();
    pit->OpenWorkbench();
    // The inventory is empty here, so Fill can only show a tip that names the missing resource,
    // and no process begins.
    screen->Fill();
    EXPECT_TRUE(Tipped("You dont have a Mushroom"));
    EXPECT_EQ(pit->Data(), nullptr);

    // A resource no recipe takes is ignored; a drag without a record is only logged.
    Store(kWood, 2);
    screen->ReceiveItem(inventory->AllRecords().front());
    EXPECT_EQ(Held(kWood), 2);
    auto* drag = Engine::SceneObject::Create("Drag")->AddComponent<ExtractorUIController::DragUIModule>();
    // The drag was never initialised and so carries no record. The drop must end in a log line and
    // not in an attempt to move something.
    screen->HandleDrop(drag, nullptr);
    EXPECT_TRUE(log.Has("[Item Receiver UI Controller] -> UpdateButtons All"));

    // Going back to the HUD closes the extractor. The next drop carries a proper record and fails
    // only because no receiver is active.
    player->OpenHud();
    Frame();
    drag->InitializeDrag(inventory->AllRecords().front());
    screen->HandleDrop(drag, nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[ItemReceiverUIController] -> No Active Receiver"));
    EXPECT_FALSE(pit->IsReceiverActive());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "IsReceiverActive"));
    // As an item receiver it asks for its resource.
    Game::UI::IGameItemReceiver& receiver = *pit;
    EXPECT_EQ(receiver.RequiredItems(), std::vector<std::string>{"Mushroom"});
    EXPECT_EQ(receiver.DefaultIconName(), "Mushroom");
}

TEST_F(ExtractorTest, ARecipeWithOtherThanOneIngredientIsSkipped) {
    // Recipe 903 has two ingredients and is left out with a logged exception. Recipe 904 comes
    // after it and is sound, so it shows that one bad recipe does not keep the others from
    // loading.
    Recipe(903, kType, 5.0f, kBaked, 1);
    Ingredient(903, kMushroom, 1);
    Ingredient(903, kPotato, 1);
    Recipe(904, kType, 5.0f, kBaked, 1);
    Ingredient(904, kWood, 1);
    auto* pit = Extractor();
    Store(kWood, 1);
    // Wood is accepted only thanks to recipe 904. With the fixture's own two recipes it is
    // ignored, as the test before this one shows.
    EXPECT_TRUE(pit->CanTransfer(inventory->AllRecords().front()));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Balance Error"));
}

}  // namespace

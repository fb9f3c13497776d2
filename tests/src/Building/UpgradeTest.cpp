// Upgrading constructions: the selection, the popup's cost list and button, the swap inside a matrix
// and free-standing, what is taken (only for a swap that happens) and the bus messages of every answer.
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "Architecture/EventManager/EventManager.h"
#include "BuildModeScene.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeUIController.h"
#include "Game/Core/DataBase/Classes/UpgradeBalance.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"

using namespace BuildTests;
using Game::DataBase::Classes::UpgradeBalance;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;

namespace {

// The item id that GetSourceItemId returns for "CaneWall"; the upgrade message carries it as its
// source.
constexpr int kCaneWallItem = 15000005;
constexpr int kFloorItem = 15000004;      // CaneFloor
constexpr int kStoneWallItem = 15020005;  // no template in this scene
constexpr int kFreeRecipe = 9902;         // no ingredient rows
constexpr int kMissingTargetRecipe = 9903;

// What the bus carries: the upgrade messages' sources and the "Building" analytics parameters.
struct Probe : std::enable_shared_from_this<Probe> {
    // Source item ids in the order the messages arrived. They name the construction before the
    // upgrade, not its target.
    std::vector<int> upgraded;
    std::vector<std::string> analytics;
    void OnUpgrade(UpgradeController::ConstructionUpgradeEvent& e) { upgraded.push_back(e.SourceId); }
    void OnAnalytics(CompleteAnalyticsEvent& e) {
        // Other analytics events share the bus and would otherwise end up in the list.
        if (e.EventName() != "Building") return;
        // Each parameter is flattened to "name=value". std::get throws when the variant holds
        // another type, so the "Building" parameters have to be strings.
        for (const auto& p : e.Parameters()) analytics.push_back(p.Name() + "=" + std::get<std::string>(p.Value()));
    }
};

// Extends the build scene with an extra upgrade row, a listener on the bus and a count of the
// controller's answers, so a test can check both what changed and what was announced.
class Upgrade : public BuildModeScene {
protected:
    Upgrade() {
        auto rows = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<UpgradeBalance>();
        // The fields are recipe, source item and target item. This one turns the floor into a
        // wooden wall at no cost, since no ingredient row names the recipe.
        rows->push_back(std::make_shared<UpgradeBalance>(UpgradeBalance{kFreeRecipe, kFloorItem, kWoodenWallItem}));
        upgradeModel->Initialize();  // the rows are read when the model initializes
        probe = std::make_shared<Probe>();
        root->EventManager()->SubscribeTo(probe, &Probe::OnUpgrade);
        root->EventManager()->SubscribeTo(probe, &Probe::OnAnalytics);
        // Counts every time the controller raises its event, whether or not a swap took place.
        upgrades->OnUpgrade.Add(hub, [this] { ++answers; });
    }
    // Null for a part that has no upgrade component, which is how tests tell upgradable
    // constructions from the rest.
    static UpgradeBalanceComponent* UpgradeOf(BuildObjectComponent* part) {
        return part->Owner()->GetComponent<UpgradeBalanceComponent>();
    }
    // A part standing outside every matrix with a persistent id and its save row.
    BuildObjectComponent* FreePart(const std::string& name, std::int32_t id, Engine::Vector3 position) {
        auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get(name));
        copy->GetTransform().SetPosition(position);
        auto* part = copy->GetComponent<BuildObjectComponent>();
        // The id has to be there before the save row is added, because the row is later looked up
        // by it.
        part->SetGameId(id);
        part->Place(false, false);
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(BuildSaveModule::AddEntity(part->Entity())) << log.Dump();
        return part;
    }
    // The part standing in the scene with the id (none when there is none).
    BuildObjectComponent* PartWithId(std::int32_t id) const {
        // The first match is returned, so after a swap the result tells which part now answers to
        // the id.
        for (auto* part : runtime->FindObjectsOfType<BuildObjectComponent>())
            if (IdOf(part) == id) return part;
        return nullptr;
    }
    // Counts grid cells rather than parts, so a part filling several cells counts several times.
    // Only pointers are compared, which also works for a part that has already left the grid.
    static int CellsHeldBy(const BuildMatrix& matrix, const BuildObjectComponent* part) {
        int n = 0;
        for (const auto& plane : matrix.GetElements())
            for (const auto& column : plane)
                for (const auto& cell : column) n += cell.Get() == part ? 1 : 0;
        return n;
    }
    // Eight planks and two ropes are the full price of the wall upgrade; passing 7 leaves it one
    // plank short.
    void StoreWallCost(int planks = 8) {
        Store(kPlank, planks);
        Store(kRope, 2);
    }
    std::shared_ptr<Probe> probe;
    int answers = 0;
};

TEST_F(Upgrade, TheSelectorSelectsOnlyUpgradableConstructionsAndAPlacementClearsTheSelection) {
    BuildObjectComponent* wall = FreePart("CaneWall", 4101, {0.0f, 0.0f, 30.0f});
    BuildObjectComponent* table = Stand("WorkTable");
    ASSERT_NE(UpgradeOf(wall), nullptr) << "the upgrade system attached its row";
    std::vector<bool> seen;
    upgradeModel->OnObjectSelected().Add(hub, [&](bool state) { seen.push_back(state); });
    Aimed(wall);
    EXPECT_EQ(upgradeModel->SelectedObject(), UpgradeOf(wall));
    EXPECT_TRUE(upgradeModel->IsActive());
    // Aiming at something without an upgrade row does not keep the old selection but clears it.
    Aimed(table);
    EXPECT_EQ(upgradeModel->SelectedObject(), nullptr) << "no upgrade row";
    Aimed(wall);
    Place("CaneFloor");
    EXPECT_EQ(upgradeModel->SelectedObject(), nullptr);
    // One entry per change: wall aimed at, table aimed at, wall again, placement begun.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    // The callback holds a reference to the local vector, so it has to go before the test ends.
    upgradeModel->OnObjectSelected().Clear();
    placement->Cancel();
    EXPECT_EQ(upgrades->Components()->Collection().Count(), 1u) << "the wall; the table has no row";
}

TEST_F(Upgrade, InsideAMatrixTheNewPartTakesTheCellsAndIdAndTheNextSaveWritesItsRow) {
    BuildRootObject* root = Root({0.0f, 0.75f, 20.0f});
    BuildObjectComponent* wall = Join(root, "CaneWall", {1, 1, 0}, {1.0f, 1.0f, 20.0f});
    const std::int32_t id = IdOf(wall);
    auto matrix = MatrixManager::Instance()->FindMatrixById(root->MatrixId());
    // Counted before the swap, because afterwards the old wall holds none. The new part must take
    // over exactly this number.
    const int cells = CellsHeldBy(*matrix, wall);
    ASSERT_GT(cells, 0);
    StoreWallCost();

    upgrades->StartUpgrade(UpgradeOf(wall));
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(UpgradeButtonShown());
    // Each slot reads held/needed followed by its colour; four ones mean no tint, so nothing is
    // lacking.
    EXPECT_EQ(CostSlots(), (std::vector<std::string>{"8/8 1,1,1,1", "2/2 1,1,1,1"}));
    // The object passed is the selection that StartUpgrade made, the same path the popup's button
    // relies on.
    upgrades->ConfirmUpgrade(true, upgradeModel->SelectedObject());

    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Held(kPlank) + Held(kRope), 0) << "the cost left once";
    // Looking up the old id must now give the new part: the id survives the swap although the
    // object does not.
    BuildObjectComponent* upgraded = PartWithId(id);
    ASSERT_NE(upgraded, nullptr) << log.Dump();
    EXPECT_EQ(KindOf(upgraded), "WoodenWall");
    EXPECT_EQ(upgraded->MatrixId(), root->MatrixId());
    EXPECT_EQ(CellsHeldBy(*matrix, upgraded), cells);
    EXPECT_EQ(CellsHeldBy(*matrix, wall), 0);
    EXPECT_FALSE(wall->Owner()->ActiveSelf()) << "the old object went back to the pool";
    EXPECT_FALSE(BuildSaveModule::HasObject(id)) << "a matrix part has no row of its own";
    EXPECT_EQ(upgradeModel->SelectedObject(), nullptr);

    // Rows for matrix parts are written by the save event, so the table can be read for the new
    // kind only after raising it.
    ASSERT_TRUE(Patterns::SaveSystems::SaveController::OnSave().Raise("OnSave", 1).empty()) << log.Dump();
    int rows = 0;
    for (const auto& row : *Db()->Table<MatrixData>())
        if (row && row->InstanceId == id) {
            ++rows;
            EXPECT_EQ(row->ObjectId, "WoodenWall");
        }
    // Exactly one row: a leftover from the old wall under the same id would make it two.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(probe->upgraded, std::vector<int>{kCaneWallItem});
    // Opening the popup and confirming each report once, in that order, and the confirmation names
    // the old kind.
    EXPECT_EQ(probe->analytics,
              (std::vector<std::string>{"Upgrade.ViewShown.CanUpgrade=True", "Upgrade.Confirm.Source=CaneWall"}));
    EXPECT_EQ(answers, 1);
}

TEST_F(Upgrade, AFreeStandingConstructionHasItsRowReplacedUnderTheSameId) {
    BuildObjectComponent* wall = FreePart("CaneWall", 4102, {3.0f, 0.0f, 30.0f});
    StoreWallCost();
    upgrades->StartUpgrade(UpgradeOf(wall));
    upgrades->ConfirmUpgrade(true, UpgradeOf(wall));
    BuildObjectComponent* upgraded = PartWithId(4102);
    ASSERT_NE(upgraded, nullptr) << log.Dump();
    EXPECT_EQ(KindOf(upgraded), "WoodenWall");
    // Matrix id 0 marks a part that belongs to no matrix.
    EXPECT_EQ(upgraded->MatrixId(), 0);
    // Unlike a matrix part, a free one has its own row, and that row is current right after the
    // swap with no save event raised.
    auto row = BuildSaveModule::GetRecord(4102);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ObjectId, "WoodenWall");
    EXPECT_EQ(row->Position, "(3.000, 0.000, 30.000)");
    int rows = 0;
    // GetRecord gives one row even if two share the id, so the table is counted as well.
    for (const auto& r : *Db()->Table<SerialObject>()) rows += r && r->InstanceId == 4102 ? 1 : 0;
    EXPECT_EQ(rows, 1);
}

TEST_F(Upgrade, WhatIsLackingShowsTintedAndAConfirmTakesNothingButStillAnswers) {
    BuildObjectComponent* wall = FreePart("CaneWall", 4103, {6.0f, 0.0f, 30.0f});
    StoreWallCost(7);
    upgrades->StartUpgrade(UpgradeOf(wall));
    EXPECT_FALSE(UpgradeButtonShown());
    // Only the short slot is tinted; the ropes, 2 of 2, keep the plain colour.
    EXPECT_EQ(CostSlots(), (std::vector<std::string>{"7/8 1.5,0.5,0.5,2", "2/2 1,1,1,1"}));
    EXPECT_FALSE(upgrades->CanUpgrade(UpgradeOf(wall)));
    // The call goes straight to the controller although the button is hidden, so the refusal has
    // to come from the upgrade logic and not from the popup.
    upgrades->ConfirmUpgrade(true, UpgradeOf(wall));
    EXPECT_EQ(Held(kPlank), 7);
    // The ropes were sufficient on their own, but nothing is taken unless the whole cost is there.
    EXPECT_EQ(Held(kRope), 2);
    EXPECT_EQ(KindOf(PartWithId(4103)), "CaneWall");
    EXPECT_EQ(probe->upgraded, std::vector<int>{kCaneWallItem}) << "pushed when nothing was upgraded";
    EXPECT_EQ(answers, 1);
}

TEST_F(Upgrade, AnUpgradeWithoutCostRowsShowsTheButtonAndNoSlots) {
    Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get("CaneFloor"));
    // The floor is assembled by hand from a pooled copy: an id component, then the upgrade
    // component with its row looked up by source item.
    copy->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId("CaneFloor");
    auto* floor = copy->AddComponent<UpgradeBalanceComponent>();
    floor->Config = upgradeModel->GetUpgradeBalance(kFloorItem);
    ASSERT_NE(floor->Config, nullptr);
    EXPECT_TRUE(upgradeModel->GetUpgradeRecipe(floor).empty());
    // An empty recipe lacks nothing, so the upgrade counts as affordable with empty storage.
    EXPECT_TRUE(upgrades->CanUpgrade(floor));
    upgrades->StartUpgrade(floor);
    EXPECT_TRUE(UpgradeButtonShown());
    EXPECT_TRUE(CostSlots().empty());
}

TEST_F(Upgrade, ASwapThatCannotHappenTakesNothing) {
    // The target has no template: the swap is checked before the cost leaves.
    auto rows = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<UpgradeBalance>();
    // Inserted at the front because the cane wall already has a row and the first match is used.
    // Two planks without any rope are then enough to show the button, which proves that this row
    // was picked.
    rows->insert(rows->begin(),
                 std::make_shared<UpgradeBalance>(UpgradeBalance{kMissingTargetRecipe, kCaneWallItem, kStoneWallItem}));
    Ingredient(kMissingTargetRecipe, kPlank, 2);
    // Initialized again, as a row added later is not seen otherwise.
    upgradeModel->Initialize();
    BuildObjectComponent* wall = FreePart("CaneWall", 4104, {9.0f, 0.0f, 30.0f});
    Store(kPlank, 2);
    upgrades->StartUpgrade(UpgradeOf(wall));
    // The cost is covered, so the refusal that follows can only come from the missing template.
    ASSERT_TRUE(UpgradeButtonShown());
    log.Clear();
    upgrades->ConfirmUpgrade(true, UpgradeOf(wall));
    EXPECT_EQ(Held(kPlank), 2);
    EXPECT_EQ(KindOf(PartWithId(4104)), "CaneWall");
    EXPECT_EQ(log.Count("[UpgradeManager] No construction template for 15020005"), 1) << log.Dump();
    // The message goes out here too; it reports that a confirmation was answered, not that a swap
    // succeeded.
    EXPECT_EQ(probe->upgraded, std::vector<int>{kCaneWallItem});
}

TEST_F(Upgrade, MissingPiecesAreLoggedNotThrown) {
    upgrades->ConfirmUpgrade(true, nullptr);
    EXPECT_EQ(log.Count("Null Upgrade Object"), 1);
    EXPECT_TRUE(probe->upgraded.empty()) << "no message without a construction";
    EXPECT_EQ(answers, 0);
    // An empty recipe is also the answer for no construction at all. The log line is what sets it
    // apart from a free upgrade.
    EXPECT_TRUE(upgradeModel->GetUpgradeRecipe(nullptr).empty());
    EXPECT_EQ(log.Count("GetUpgradeBalance null source"), 1);
    // The row is valid but nothing is selected, and that is reported first.
    EXPECT_FALSE(upgradeModel->DoUpgrade(upgradeModel->GetUpgradeBalance(kCaneWallItem)));
    EXPECT_EQ(log.Count("[UpgradeManager] Active Upgrade not found."), 1);
    BuildObjectComponent* wall = FreePart("CaneWall", 4105, {12.0f, 0.0f, 30.0f});
    // With a selection in place the next call gets past that check and stops at the missing row
    // instead.
    upgradeModel->SetSelectedObject(UpgradeOf(wall));
    EXPECT_FALSE(upgradeModel->DoUpgrade(nullptr));
    EXPECT_EQ(log.Count("Upgrade Record not found."), 1);
    EXPECT_EQ(upgradeModel->GetCurrentUpgradeLevel(), 0);
    EXPECT_EQ(upgradeModel->GetMaxUpgradeLevel(), 0);
    EXPECT_EQ(UpgradeModel::GetSourceItemId("CaneWall"), kCaneWallItem);
    // An unknown name yields -1, not an exception or a zero id.
    EXPECT_EQ(UpgradeModel::GetSourceItemId("NoSuchThing"), -1);
}

TEST_F(Upgrade, TheChestScreensButtonShowsExactlyWhenTheChestCanBeUpgraded) {
    auto rows = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<UpgradeBalance>();
    constexpr int kSmallChestItem = 15010016, kWoodenChestItem = 15010003, kChestRecipe = 9904;
    rows->push_back(std::make_shared<UpgradeBalance>(UpgradeBalance{kChestRecipe, kSmallChestItem, kWoodenChestItem}));
    Ingredient(kChestRecipe, kPlank, 1);
    upgradeModel->Initialize();
    auto* view =
        Engine::SceneObject::Create("ChestUpgrade")->AddComponent<Game::BuildSystem::Upgrade::UpgradeUIController>();
    // UpdateButtonState shows and hides the object that owns this button, so the view needs one
    // before the first call.
    view->upgradeButton = Engine::CreateChild(*view->Owner(), "Button")->AddComponent<Engine::Button>();
    BuildObjectComponent* chest = Stand("SmallChest");
    // The upgrade system read its rows before this one was added: the component as it would attach it.
    chest->Owner()->AddComponent<UpgradeBalanceComponent>()->Config = upgradeModel->GetUpgradeBalance(kSmallChestItem);
    // Reads the button object's own active flag, regardless of its parents.
    const auto shown = [view] { return view->upgradeButton->Owner()->ActiveSelf(); };
    view->UpdateButtonState(ChestOf(chest));
    EXPECT_FALSE(shown()) << "a plank lacks";
    // The chest becomes the selected object even while the button stays hidden.
    EXPECT_EQ(upgradeModel->SelectedObject(), UpgradeOf(chest));
    Store(kPlank, 1);
    // The same chest is passed again after the plank is stored, and the button follows what is
    // held at the time of the call.
    view->UpdateButtonState(ChestOf(chest));
    EXPECT_TRUE(shown());
    // No chest hides the button although the plank is still in storage.
    view->UpdateButtonState(nullptr);
    EXPECT_FALSE(shown());
}

}  // namespace

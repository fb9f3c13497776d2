// Accepting, cancelling and continuing placements through the build hub, per source; the selector.
#include <gtest/gtest.h>

#include "BuildScene.h"

using namespace BuildTests;
using StorageTests::kStone;
using StorageTests::kWood;

namespace {

constexpr int kStairsItem = 15010011;  // WoodenStairs
constexpr int kTableRecipe = 9301;     // 4 Wood -> WorkTable, built in place

// The constructor lays down the recipe rows before the test body runs, so a test that wants a
// table placement only has to store 4 wood.
class BuildHub : public BuildScene {
protected:
    BuildHub() {
        Recipe(kTableRecipe, 6, 0.0f, kTableItem);
        Ingredient(kTableRecipe, kWood, 4);
    }
    // front() needs at least one row, which the constructor's set-up provides.
    static PlacingData::CraftPivotPtr TableRecipe() { return Rows(kTableRecipe).front(); }
    // Looks the stack up anew at each call and gives null once the slot is empty, so call it again
    // after a change instead of keeping the result.
    Game::Inventory::ItemRecordPtr StackAt(int slot) const {
        return inventory->FilteredRecord([slot](const Game::Inventory::ItemRecord& r) { return r.SlotId() == slot; });
    }
    // The next spot on the ground, so that a new ghost does not meet the part placed before.
    void NextSpot() { Aim({static_cast<float>(spot += 3), 3.0f, -4.0f}, {30.0f, 0.0f, 0.0f}); }
    // Raised by 3 before it is used, so the first call aims from x = 3 and the second from x = 6.
    int spot = 0;
};

TEST_F(BuildHub, AcceptEndsThePlacementBeforeAnnouncingIt) {
    std::vector<std::string> trace;
    // Both listeners are added before Place, or the trace would miss its first "on". A null
    // placement in the state event means that none is running.
    ConstructController::OnControllerState().Add(hub, [&](PlacingDataPtr d) { trace.push_back(d ? "on" : "none"); });
    ConstructController::OnStructurePlaced().Add(hub, [&](PlacingDataPtr) { trace.push_back("placed"); });
    // Holding the data keeps the placed object reachable after Accept, when Current() is already
    // null.
    auto data = Place("CaneFoundation");
    ASSERT_TRUE(placement->Accept());
    // "none" has to come before "placed", so a handler of the placed event runs when the finished
    // placement is no longer the current one.
    EXPECT_EQ(trace, (std::vector<std::string>{"on", "none", "placed"}));
    EXPECT_EQ(data->BuildState(), BuildState::Builded);
    EXPECT_EQ(Current(), nullptr);
    // A root on a free spot founds its matrix; a matrix part has no save row of its own.
    auto* root = data->BuildObject.Get();
    ASSERT_NE(IdOf(root), 0);
    // The matrix goes by the id of the root that founded it.
    EXPECT_EQ(root->MatrixId(), IdOf(root));
    EXPECT_NE(MatrixManager::Instance()->FindMatrixById(IdOf(root)), nullptr);
    EXPECT_FALSE(BuildSaveModule::HasObject(IdOf(root)));
}

TEST_F(BuildHub, AFreePartGetsItsIdAndSaveRowAtOnce) {
    auto data = Place("WorkTable");
    ASSERT_TRUE(placement->Accept());
    auto* part = data->BuildObject.Get();
    // Matrix id 0 means the part belongs to no matrix, which is why it needs a save row of its
    // own.
    EXPECT_EQ(part->MatrixId(), 0);
    auto row = BuildSaveModule::GetRecord(IdOf(part));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ObjectId, "WorkTable");
    // The row stores vectors as text with three decimals, so this depends on both the number
    // format and the spot the default aim hits.
    EXPECT_EQ(row->Position, "(0.000, 0.000, 1.196)");
    EXPECT_EQ(row->Rotation, "(0.000, 0.000, 0.000)");
}

TEST_F(BuildHub, AJoinTheMatrixRefusesKeepsThePlacementAndTheItem) {
    // The stairs dot lies below the grid: free and stable, but the grid cannot hold it.
    Store(kStairsItem, 1);
    BuildRootObject* root = Root({0.0f, 0.0f, -1.0f});
    auto data = Place("WoodenStairs", StackAt(0));
    // The ghost has to be snapped first; otherwise the refusal below would not show that it was
    // the grid that said no.
    ASSERT_TRUE(data->IsConnected());
    EXPECT_FALSE(placement->Accept());
    EXPECT_TRUE(Tipped("Cant place here!"));
    EXPECT_EQ(Current(), data.get());
    EXPECT_EQ(IdOf(data->BuildObject.Get()), 0) << "nothing half-placed";
    EXPECT_EQ(Held(kStairsItem), 1);
    auto matrix = MatrixManager::Instance()->FindMatrixById(root->MatrixId());
    ASSERT_NE(matrix, nullptr);
    // Counts filled cells, not parts, so a part two cells high would add 2; the root fills one.
    int cells = 0;
    matrix->ForEachElement([&](const BuildMatrix::Part& part, const Engine::Vector3Int&) { cells += part ? 1 : 0; });
    EXPECT_EQ(cells, 1) << "the grid holds the root alone";
}

TEST_F(BuildHub, AnItemPlacementTakesItsItemWhenAccepted) {
    Store(kTableItem, 1);
    hub->Construct(StackAt(0));
    EXPECT_EQ(Held(kTableItem), 1) << "nothing taken while placing";
    ASSERT_TRUE(placement->Accept());
    EXPECT_EQ(Held(kTableItem), 0);
    EXPECT_EQ(Current(), nullptr) << "the stack ran out";
}

TEST_F(BuildHub, AnItemGoneBeforeAcceptCancelsThePlacement) {
    Store(kTableItem, 1);
    hub->Construct(StackAt(0));
    // Taken before Accept, because the cancellation clears the current placement and the ghost
    // could not be checked afterwards.
    auto data = placement->PlacingData();
    // The item leaves the inventory while its ghost is still up, so Accept has to check the stack
    // again and not rely on the check at the start.
    inventory->Discard(StackAt(0), 1);
    EXPECT_FALSE(placement->Accept());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(IdOf(data->BuildObject.Get()), 0);
    EXPECT_TRUE(log.Has("[ConstructController] The placed item is no longer held: placement cancelled"));
}

TEST_F(BuildHub, ARecipePlacementTakesTheResourcesOnceAndCancelGivesThemBackOnce) {
    // Exactly the recipe's amount: a recipe pays when the placement starts, so 4 - 4 leaves 0
    // before anything is accepted. An item placement pays on Accept instead.
    Store(kWood, 4);
    hub->Construct(TableRecipe());
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(log.Has("Discard Resources 1"));
    EXPECT_EQ(Held(kWood), 0);
    placement->Cancel();
    // The second call finds no placement to end; a repeated refund would leave 8 wood instead of
    // 4.
    placement->Cancel();
    EXPECT_EQ(Held(kWood), 4);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(BuildHub, ARefundThatDoesNotFitIsSpilledInASack) {
    Store(kWood, 4);
    hub->Construct(TableRecipe());
    // The stone goes in only after Construct has taken the wood, so the slot the wood lay in is
    // filled as well and the refund finds no room.
    for (int slot = 0; slot < 11; ++slot) Store(kStone, 30, slot);
    placement->Cancel();
    EXPECT_EQ(Held(kWood), 0);
    EXPECT_EQ(SackTotals()[kWood], 4);
}

TEST_F(BuildHub, NothingStartsWithoutAllResourcesOrWithoutATemplate) {
    Store(kWood, 3);
    hub->Construct(TableRecipe());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Held(kWood), 3);
    // A recipe whose result has no template takes nothing either.
    Store(kWood, 1);
    // The held wood is now 3 + 1 = 4, just what this recipe asks for, so only the missing template
    // can stop it.
    Recipe(9302, 6, 0.0f, 15000002);  // Campfire
    Ingredient(9302, kWood, 4);
    hub->Construct(Rows(9302).front());
    EXPECT_TRUE(log.Has("[BuildController] Null Ref15000002"));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Held(kWood), 4);
}

TEST_F(BuildHub, CancellingAnItemPlacementGivesNothing) {
    Store(kTableItem, 2);
    hub->Construct(StackAt(0));
    auto data = placement->PlacingData();
    placement->Cancel();
    // The item never left the stack, so a refund here would make 3 out of 2.
    EXPECT_EQ(Held(kTableItem), 2);
    // The ghost is switched off rather than destroyed, so its owner can still be read after
    // Cancel.
    EXPECT_FALSE(data->BuildObject->Owner()->ActiveInHierarchy()) << "the ghost went back to the pool";
}

TEST_F(BuildHub, AnItemPlacementEndsARecipePlacementWithItsRefund) {
    Store(kWood, 4);
    Store(kTableItem, 1);
    // Takes the 4 wood; the second Construct has to cancel this placement first, and its refund
    // brings the count back to 4.
    hub->Construct(TableRecipe());
    hub->Construct(
        inventory->FilteredRecord([](const Game::Inventory::ItemRecord& r) { return r.Id() == kTableItem; }));
    EXPECT_EQ(Held(kWood), 4);
    ASSERT_NE(Current(), nullptr);
    // An item record on the current placement tells that it is the second one, as a recipe
    // placement is built from a recipe row.
    EXPECT_NE(Current()->ItemRecord, nullptr);
}

TEST_F(BuildHub, CancellingAMoveTakesTheObjectIntoTheInventory) {
    // Accept runs only if Place gave a placement, as && stops at a null pointer.
    ASSERT_TRUE(Place("WorkTable") && placement->Accept());
    auto* table = runtime->FindObjectOfType<BuildObjectComponent>();
    // Copied now because the table is gone by the time its save row is looked up again.
    const std::int32_t id = IdOf(table);
    ASSERT_TRUE(BuildSaveModule::HasObject(id));
    // A placement built around an object that already stands, with its ReplaceModule, is a move:
    // cancelling it yields the item although none was stored.
    placement->TurnOn(
        std::make_shared<PlacingData>(placement, &camera->GetTransform(), table,
                                      table->Owner()->GetComponent<Game::Modules::Pickupable::ReplaceModule>()));
    placement->Cancel();
    Frames(3);
    EXPECT_EQ(Held(kTableItem), 1);
    EXPECT_FALSE(BuildSaveModule::HasObject(id)) << "the object and its row are gone";
    EXPECT_EQ(runtime->FindObjectOfType<BuildObjectComponent>(), nullptr);
}

TEST_F(BuildHub, ARecipeGoesOnWhileItsResourcesLast) {
    // Enough for two tables: Construct takes 4, the first Accept takes the other 4 for the next
    // ghost, and the second Accept finds 0 left and ends the placement.
    Store(kWood, 8);
    hub->Construct(TableRecipe());
    ASSERT_TRUE(placement->Accept());
    ASSERT_NE(Current(), nullptr) << "resources for exactly one more";
    EXPECT_EQ(Held(kWood), 0);
    NextSpot();
    ASSERT_TRUE(placement->Accept());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(runtime->FindObjectsOfType<BuildObjectComponent>().size(), 2u);
}

TEST_F(BuildHub, AStackGoesOnWhileItHoldsAnItem) {
    Store(kTableItem, 3, 0);
    Store(kTableItem, 1, 1);
    hub->Construct(StackAt(0));
    ASSERT_TRUE(placement->Accept());
    EXPECT_EQ(StackAt(0)->Count(), 2);
    ASSERT_NE(Current(), nullptr);
    // The same record, not an equal one: the next ghost goes on drawing from the stack the first
    // came from.
    EXPECT_EQ(Current()->ItemRecord, StackAt(0));
    // A stack of one ends with its last item, although another stack remains.
    hub->Construct(StackAt(1));
    // Constructing from slot 1 replaced the running placement of slot 0 without using an item, so
    // slot 0 still holds 2.
    NextSpot();
    ASSERT_TRUE(placement->Accept());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(StackAt(1), nullptr);
    // 3 + 1 stored, less one for each of the two accepted placements.
    EXPECT_EQ(Held(kTableItem), 2);
}

TEST_F(BuildHub, TheSelectorPicksAPartThroughItsChildColliderAndEmptiesWhenTheCameraGoes) {
    // The camera's ray meets the root's top 4 units away (within the selector's 5).
    BuildRootObject* root = Root({0.0f, 0.75f, -0.5f});
    // Collects every event, null included, so both a repeated report and a missing one would show.
    std::vector<BuildObjectComponent*> seen;
    hub->RaycastSelection()->OnObjectSelected().Add(hub, [&](BuildObjectComponent* p) { seen.push_back(p); });
    hub->RaycastSelection()->SetIsActive(true);
    Frames(3);
    EXPECT_EQ(hub->RaycastSelection()->BuildObject(), root);
    EXPECT_EQ(seen, (std::vector<BuildObjectComponent*>{root})) << "raised on a change only";
    camera->SetActive(false);
    // The getter reads null as soon as the camera is off, before a frame has run; the event is
    // checked only after the frames below.
    EXPECT_EQ(hub->RaycastSelection()->BuildObject(), nullptr);
    Frames(2);
    EXPECT_EQ(seen, (std::vector<BuildObjectComponent*>{root, nullptr}));
    EXPECT_EQ(hub->_activeCamera.Get(), nullptr);
}

}  // namespace

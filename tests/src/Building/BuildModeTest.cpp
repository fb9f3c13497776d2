// Destroying and moving placed parts from the build mode: the selections, the conditions asked again
// at the press, the refund of a running placement, the removal chain, the Take option.
#include <gtest/gtest.h>

#include "BuildModeScene.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/Replace/ReplaceInteraction.h"
#include "Game/Core/SaveSystems/SaveController.h"

using namespace BuildTests;
using CraftTests::CraftController;
using Game::Modules::Pickupable::ReplaceInteraction;
using Game::Modules::Pickupable::ReplaceModule;
using StorageTests::kWood;

namespace {

constexpr int kTableRecipe = 9301;  // 4 Wood -> WorkTable, built in place

// Selections come from Aimed, which stands in for the selector's ray. The presses then go through
// the hub, or straight to the destroyer, and Frames lets queued hits and removals run. A check
// made before Frames therefore sees only what was queued, and a check after it sees what became of
// the part.
class BuildMode : public BuildModeScene {
protected:
    BuildMode() {
        Recipe(kTableRecipe, 6, 0.0f, kTableItem);
        // The tests store exactly 4 wood, so a started placement leaves 0 in the inventory and a
        // refund shows as 4 again.
        Ingredient(kTableRecipe, kWood, 4);
        // The callback captures this fixture and writes into its vector, so the token is kept for
        // the destructor to take it off again.
        selectedToken = destroyer->OnObjectSelected().Add(hub, [this](bool state) { destroyable.push_back(state); });
    }
    // The destructor body runs before the fixture's members and the base scene are torn down, so a
    // selection cleared during that teardown can't write into a vector that is already gone.
    ~BuildMode() override { destroyer->OnObjectSelected().Remove(selectedToken); }
    // A chest part standing free, its storage bound; `items` wood in it.
    BuildObjectComponent* Chest(int items) {
        BuildObjectComponent* part = Stand("SmallChest");
        ChestModule* chest = ChestOf(part);
        // EXPECT is used here because the ASSERT macros return without a value and can't stand in
        // a function that returns a part.
        EXPECT_TRUE(chest->Storage());
        if (items > 0) {
            EXPECT_EQ(chest->Storage()->Add(Game::Inventory::ItemRecord::Builder::CreateRecord(kWood, items)), nullptr);
        }
        return part;
    }
    // A running craft at the table's bench: its screen opened, 2 Wood -> 2 Plank started.
    void StartCraftAt(BuildObjectComponent* table) {
        Store(kWood, 2);
        table->Owner()->GetComponent<CraftTests::WorkbenchModule>()->OpenWorkbench();
        Start(101);
        // A failed ASSERT leaves only this helper and the calling test runs on, so the log dump
        // here is the first place to look when a busy bench turns out idle.
        ASSERT_FALSE(table->Owner()->GetComponent<CraftTests::WorkbenchModule>()->IsEmpty()) << log.Dump();
    }
    bool RowOf(std::int32_t id) const { return BuildSaveModule::HasObject(id); }
    // Searches the live parts for the id, which lets a test find a part again after its old
    // pointer has died. Null means that no such part stands. IdOf gives 0 for a part without an id
    // component, so 0 is no useful key here.
    BuildObjectComponent* PartWithId(std::int32_t id) const {
        for (auto* part : runtime->FindObjectsOfType<BuildObjectComponent>())
            if (IdOf(part) == id) return part;
        return nullptr;
    }
    // Each announced selection state in order. Refused aims add nothing, so the sequence also
    // proves that no extra announcement was made.
    std::vector<bool> destroyable;
    Engine::EventToken selectedToken;
};

TEST_F(BuildMode, ASelectionKeepsWhatMayBeActedOnUntilTheAimFindsNothingOrAPlacementStarts) {
    BuildObjectComponent* empty = Chest(0);
    BuildObjectComponent* full = Chest(3);
    BuildObjectComponent* idle = Stand("WorkTable");
    BuildObjectComponent* busy = Stand("WorkTable");
    StartCraftAt(busy);
    auto* idleModule = idle->Owner()->GetComponent<ReplaceModule>();
    destroyable.clear();  // the placements above cleared the selection, each announced

    Aimed(empty);
    EXPECT_EQ(destroyer->SelectedObject(), empty);
    EXPECT_TRUE(destroyer->IsActive());
    EXPECT_EQ(mover->SelectedObject(), nullptr) << "a chest carries no move module";
    Aimed(full);
    EXPECT_EQ(destroyer->SelectedObject(), empty) << "a full chest leaves the selection as it was";
    Aimed(idle);
    EXPECT_EQ(destroyer->SelectedObject(), idle);
    EXPECT_EQ(mover->SelectedObject(), idleModule);
    Aimed(busy);
    EXPECT_EQ(destroyer->SelectedObject(), idle) << "a running craft refuses both";
    EXPECT_EQ(mover->SelectedObject(), idleModule);
    Aimed(nullptr);
    EXPECT_EQ(destroyer->SelectedObject(), nullptr);
    EXPECT_EQ(mover->SelectedObject(), nullptr);

    // A placement start clears both selections; while it runs a selection is never active.
    Aimed(idle);
    // Starting any placement is enough to clear the selections; the wall has nothing to do with
    // the selected table.
    Place("CaneWall");
    EXPECT_EQ(destroyer->SelectedObject(), nullptr);
    EXPECT_EQ(mover->SelectedObject(), nullptr);
    Aimed(empty);
    EXPECT_EQ(destroyer->SelectedObject(), empty);
    // Selecting still works during a placement, but the selection is inactive, so SelectedObject
    // alone doesn't tell whether destroying is on offer.
    EXPECT_FALSE(destroyer->IsActive());
    // In order: the empty chest gives true, the full chest nothing, the idle table true, the busy
    // one nothing, the empty aim false. Then the idle table gives true, the placement start false,
    // and the chest selected during the placement false because it is inactive.
    EXPECT_EQ(destroyable, (std::vector<bool>{true, true, false, true, false, false}));
}

TEST_F(BuildMode, DestroyAsksTheConditionsAgainAtThePress) {
    BuildObjectComponent* chest = Chest(0);
    Aimed(chest);
    ASSERT_EQ(destroyer->SelectedObject(), chest);
    // The wood goes in after the selection and no new aim follows, so only a check made at the
    // press can refuse.
    ASSERT_EQ(ChestOf(chest)->Storage()->Add(Game::Inventory::ItemRecord::Builder::CreateRecord(kWood, 1)), nullptr);
    // Pressed once on the destroyer and once through the hub, since both ways in must ask the
    // conditions again.
    destroyer->Destroy();
    hub->Destroy();
    EXPECT_EQ(QueuedHit(chest), nullptr);
    // Removal takes frames to happen, so looking at the chest right after the press would prove
    // nothing.
    Frames(3);
    EXPECT_TRUE(Engine::Exists(chest)) << "it was never freed";
    EXPECT_EQ(destroyer->SelectedObject(), chest) << "the selection stays";
}

// Any hit, not only the build mode's: what holds something takes no damage, so nothing it holds is stranded.
TEST_F(BuildMode, AHitOnAPartThatHoldsSomethingDoesNoDamage) {
    // Ref turns false once its object is destroyed. A raw pointer would dangle after the frames
    // below.
    Engine::Ref<BuildObjectComponent> full = Chest(3);
    Engine::Ref<BuildObjectComponent> busy = Stand("WorkTable");
    StartCraftAt(busy.Get());
    Engine::Ref<BuildObjectComponent> empty = Chest(0);
    for (BuildObjectComponent* part : {full.Get(), busy.Get(), empty.Get()}) {
        auto* entity = part->Owner()->GetComponent<Patterns::ECS::GameEntity>();
        Game::DataBase::Classes::AttackData hit;
        // The same 1000 in all four values that the build mode's own hit carries, so the hit is
        // strong enough to remove a part.
        hit.DamageScores = hit.Pierce = hit.Slash = hit.Crush = 1000.0f;
        // Each entity gets its own damage component, added directly without any selection, so the
        // build mode's checks play no part here.
        auto* damage = entity->Create<Game::Core::Development::Systems::BattleSystem::DamageComponent>();
        damage->SetData(hit);
        damage->sender = Game::Player::PlayerObject::Instance();
        entity->AddModule(damage);
    }
    Frames(5);
    EXPECT_TRUE(full) << log.Dump();
    EXPECT_EQ(ChestOf(full.Get())->Storage()->SlotsCount(), 1);
    EXPECT_TRUE(busy) << "the running craft keeps its bench";
    EXPECT_FALSE(busy->Owner()->GetComponent<CraftTests::WorkbenchModule>()->IsEmpty());
    // This is the control: the same hit removes the empty chest, so the other two survived because
    // of what they hold and not because the hits went unprocessed.
    EXPECT_FALSE(empty) << "an empty chest is removed like any part";
}

TEST_F(BuildMode, DestroyRefundsARunningPlacementThenTheRemovalChainTakesThePartAndItsRow) {
    Engine::Ref<BuildObjectComponent> table = Stand("WorkTable");
    // Read now, because the part is gone by the time its row is looked up again.
    const std::int32_t id = IdOf(table.Get());
    ASSERT_TRUE(RowOf(id));
    Store(kWood, 4);
    hub->Construct(Rows(kTableRecipe).front());
    // All 4 wood are spent on the ghost, so the 4 found after the press can only be the refund.
    ASSERT_EQ(Held(kWood), 0);
    Aimed(table.Get());  // selected while the recipe ghost is out
    hub->Destroy();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Held(kWood), 4) << "the placement was refunded first";
    // The press only queues a hit on the part. The removal itself happens in the frames below,
    // which is why the hit can still be inspected here.
    auto* hit = QueuedHit(table.Get());
    ASSERT_NE(hit, nullptr);
    for (float value : {hit->data.DamageScores, hit->data.Pierce, hit->data.Slash, hit->data.Crush})
        EXPECT_FLOAT_EQ(value, 1000.0f);
    EXPECT_EQ(hit->sender.Get(), Game::Player::PlayerObject::Instance());
    Frames(5);
    EXPECT_FALSE(table) << log.Dump();
    EXPECT_FALSE(RowOf(id));
    EXPECT_EQ(Held(kTableItem), 0) << "a destroyed part gives nothing back";
}

TEST_F(BuildMode, ADestroyedMatrixPartLosesItsMatrixDataRow) {
    BuildRootObject* root = Root({0.0f, 0.75f, 20.0f});
    // The position follows the root's wall dot: (0, 0.75, 20) plus (1, 0.25, 0) gives (1, 1, 20),
    // and the dot's cell is (1, 1, 0).
    Engine::Ref<BuildObjectComponent> wall = Join(root, "CaneWall", {1, 1, 0}, {1.0f, 1.0f, 20.0f});
    const std::int32_t id = IdOf(wall.Get());
    // IdOf gives 0 for a part without an id component, and a search for 0 would say nothing about
    // this wall.
    ASSERT_NE(id, 0);
    // Scans the whole table and skips null entries. It is called before and after the removal, so
    // it must read the table anew each time.
    const auto rowOf = [this](std::int32_t key) {
        for (const auto& row : *Db()->Table<MatrixData>())
            if (row && row->InstanceId == key) return true;
        return false;
    };
    // A save is raised first so that the matrix parts have rows to lose. The result must be empty
    // for the save to count as done.
    ASSERT_TRUE(Patterns::SaveSystems::SaveController::OnSave().Raise("OnSave", 1).empty()) << log.Dump();
    ASSERT_TRUE(rowOf(id));
    Aimed(wall.Get());
    hub->Destroy();
    Frames(5);
    EXPECT_FALSE(wall) << log.Dump();
    EXPECT_FALSE(rowOf(id));
    EXPECT_TRUE(rowOf(IdOf(root))) << "the root stays";
}

TEST_F(BuildMode, AnIdleTableBecomesItsOwnGhostAndABusyOneIsRefused) {
    BuildObjectComponent* busy = Stand("WorkTable");
    StartCraftAt(busy);
    Aimed(busy);
    // Aiming at a busy table selects nothing, so the selection is forced in to reach the check at
    // the press.
    mover->SetSelectedObject(busy->Owner()->GetComponent<ReplaceModule>());  // a stale selection
    hub->Replace();
    EXPECT_EQ(Current(), nullptr) << "refused at the press";

    BuildObjectComponent* table = Stand("WorkTable");
    const std::int32_t id = IdOf(table);
    Aimed(table);
    hub->Replace();
    ASSERT_NE(Current(), nullptr);
    // The pointer is compared, not the name: a move carries the standing object along instead of
    // spawning a copy, which is how its id survives.
    EXPECT_EQ(Ghost(), table) << "the object itself is the ghost";
    EXPECT_EQ(Current()->ReplaceModule.Get(), table->Owner()->GetComponent<ReplaceModule>());
    EXPECT_EQ(mover->SelectedObject(), nullptr);
    EXPECT_FALSE(mover->IsActive());

    // Accepted elsewhere, it keeps its id and its row is written again there.
    Aim({40.0f, 3.0f, -4.0f}, {30.0f, 0.0f, 0.0f});
    ASSERT_TRUE(placement->Accept()) << log.Dump();
    EXPECT_EQ(IdOf(table), id);
    ASSERT_TRUE(RowOf(id));
    // The camera is 3 above the ground and pitched 30 degrees down, so the ray runs 3 / tan 30 =
    // 5.196 forward: z is -4 + 5.196 = 1.196, while x stays 40.
    EXPECT_EQ(BuildSaveModule::GetRecord(id)->Position, "(40.000, 0.000, 1.196)");
}

TEST_F(BuildMode, CancellingAMoveGivesTheTableBackOnceIntoTheInventoryOrASack) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full inventory" : "room in the inventory");
        // The first pass leaves a table item behind, so the inventory is emptied before the second
        // one. The check skips a delete with an empty list.
        if (!inventory->AllRecords().empty()) {
            ASSERT_TRUE(inventory->Delete(inventory->AllRecords()));
        }
        // Both passes share one scene, so the sack is measured as a difference from this baseline.
        const long long sacked = SackTotals()[kTableItem];
        Engine::Ref<BuildObjectComponent> table = Stand("WorkTable");
        const std::int32_t id = IdOf(table.Get());
        // One rope in each slot until none is empty leaves the returned table no place but the
        // sack.
        if (full)
            for (int slot = 0; inventory->HasEmptySlot(); ++slot) Store(kRope, 1, slot);
        Aimed(table.Get());
        hub->Replace();
        ASSERT_EQ(Ghost(), table.Get());
        // The table is used once more right after this, before a frame has run. In that gap the
        // object can still be reached, and a second take-back could give a second item.
        placement->Cancel();
        // A second take-back of the same object (the Take option) gives nothing more.
        table->Owner()->GetComponent<ReplaceInteraction>()->Use();
        Frames(3);
        EXPECT_FALSE(table);
        EXPECT_FALSE(RowOf(id));
        EXPECT_EQ(Held(kTableItem), full ? 0 : 1);
        // With room the table counts 1 in the inventory and 0 in the sack; when full it is 0 and
        // 1. A double return would show as 2 in one of them or 1 in both.
        EXPECT_EQ(SackTotals()[kTableItem] - sacked, full ? 1 : 0);
    }
}

TEST_F(BuildMode, ABenchWhoseCraftWasStoredInAnEarlierRunIsNotEmpty) {
    // Only the id is kept, because the object is destroyed and loaded again below.
    const std::int32_t id = IdOf(Stand("WorkTable"));
    StartCraftAt(PartWithId(id));
    ASSERT_TRUE(Patterns::SaveSystems::SaveController::OnSave().Raise("OnSave", 1).empty()) << log.Dump();
    // Saved rows sit in an open transaction, so they are committed before the database is opened
    // again.
    Db()->CommitTransactions();
    // The next run: no part in the scene, the slot opened afresh, nothing opened at any bench.
    for (auto* part : runtime->FindObjectsOfType<BuildObjectComponent>()) runtime->DestroyImmediate(part->Owner());
    // Drops the process held in memory, so that the bench can learn of its craft only from the
    // stored row.
    craft->SetCraftingData(nullptr);
    Game::DataBase::DataBaseManager::Instance()->ReinitializeDatabase(1);
    // Same order as a real load: the slot's data first, then the finished signal, then frames for
    // the new parts to start up.
    ASSERT_TRUE(Patterns::SaveSystems::SaveController::OnLoad().Raise("OnLoad", 1).empty()) << log.Dump();
    Patterns::SaveSystems::SaveController::OnLoadFinished().Raise();
    Frames(2);
    Engine::Ref<BuildObjectComponent> table = PartWithId(id);
    ASSERT_TRUE(table) << log.Dump();
    auto* bench = table->Owner()->GetComponent<CraftTests::WorkbenchModule>();
    // Asked before the bench is opened in this run, so the answer can't depend on the screen
    // having bound the craft.
    EXPECT_FALSE(bench->IsEmpty());

    Aimed(table.Get());
    hub->Replace();
    EXPECT_EQ(Current(), nullptr) << "not moved";
    // Move, take and destroy are all tried on the one bench, since each of them would strand the
    // stored craft.
    table->Owner()->GetComponent<ReplaceInteraction>()->Use();
    hub->Destroy();
    EXPECT_EQ(QueuedHit(table.Get()), nullptr) << "not destroyed";
    Frames(3);
    ASSERT_TRUE(table) << "not taken back";
    EXPECT_EQ(Held(kTableItem), 0);
    EXPECT_TRUE(RowOf(id));
    EXPECT_NE(CraftController::LoadData(id), nullptr) << "the CraftingData row survives";

    // Once the craft is taken the bench moves again.
    clock->Advance(10.0);
    // The bench is opened only after the clock has moved on, and opening it comes before Process()
    // is read because the controller's data was cleared above.
    bench->OpenWorkbench();
    crafter->TakeCrafted(craft->Process(), true);
    EXPECT_EQ(Held(kPlank), 2);
    EXPECT_TRUE(bench->IsEmpty());
    // The empty aim drops any earlier selection, so the next one is made under the bench's new,
    // empty state.
    Aimed(nullptr);
    Aimed(table.Get());
    hub->Replace();
    EXPECT_EQ(Ghost(), table.Get());
}

TEST_F(BuildMode, TheTakeOptionNeverShows) {
    BuildObjectComponent* table = Stand("WorkTable");
    // The table's template adds only the move module, so an option found here was not put there by
    // the scene.
    auto* option = table->Owner()->GetComponent<ReplaceInteraction>();
    ASSERT_NE(option, nullptr) << "created by the module";
    EXPECT_EQ(option->MenuName(), "Take");
    option->SetIsActive(true);
    EXPECT_FALSE(option->IsActive());
    // The table itself may be moved, so the option stays hidden for a reason other than a refused
    // move.
    EXPECT_TRUE(table->Owner()->GetComponent<ReplaceModule>()->CanReplace());
}

}  // namespace

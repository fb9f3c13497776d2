// The crafting model: the multiplier's limits, the two orders of the checks, selecting bare rows,
// lacking ingredients, the player's level provider, and the routine that drives a process from the
// game clock (also one whose end passed while the game was closed).
#include <gtest/gtest.h>

#include "CraftScene.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/CraftSystem/ILevelProvider.h"

using namespace CraftTests;
using StorageTests::kFiber;
using StorageTests::kStone;

namespace {

// Drives the crafting model through the scene its base fixture builds, then reads the result from
// the CraftRuntimeData snapshot, the CanCraft answers or the events the model raises. A snapshot
// is a value, so the tests fetch a new one after a change they want to see. The routine tests
// further down work differently: they move the clock, run a frame and compare the order of the
// events raised. Level, multiplier, selection and current process are state of the one model, so
// the steps within a test build on each other.
class CraftModelTest : public CraftScene {};

TEST_F(CraftModelTest, StartsOnTheHandRecipesWithTheFirstSelected) {
    const auto state = craft->CraftRuntimeData();
    EXPECT_EQ(state.SourceLevel, 1);
    EXPECT_EQ(state.WorkbenchType, 0);
    EXPECT_EQ(state.Multiplier, 1);
    EXPECT_EQ(state.State, CraftStates::SelectRecipe);
    ASSERT_TRUE(state.SelectedRecipeId && !state.SelectedRecipeId->empty());
    EXPECT_EQ(state.SelectedRecipeId->front()->RecepieId, 1);
    EXPECT_FLOAT_EQ(state.Time, 3.0f);
    // With no player in the scene there is still a provider, and it reports level 0, so callers
    // need no null check here.
    ASSERT_NE(craft->LevelProvider(), nullptr);
    EXPECT_EQ(craft->LevelProvider()->Level(), 0);
}

TEST_F(CraftModelTest, TheMultiplierStaysWithinOneToTen) {
    std::vector<int> raised;
    CraftModel::OnMultiplierChanged().Add([&](int v) { raised.push_back(v); });
    // The order matters for the last step: the final pair leaves the multiplier at 10, which is
    // the limit the raise by one below runs into.
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {11, 10}, {10, 10}};
    for (auto [value, expected] : cases) {
        craft->SetMultiplier(value);
        EXPECT_EQ(craft->CraftRuntimeData().Multiplier, expected) << value;
    }
    // Drops what the loop announced, so the single 10 expected next can only come from
    // ChangeMultiplier.
    raised.clear();
    craft->ChangeMultiplier(+1);  // at 10: stays, and still announces it
    EXPECT_EQ(raised, std::vector<int>{10});
}

// Each row fails more than one check or sits on the edge between two, so the answer reveals which
// check ran first. The smithy row needs type 4 and level 2 while the model stands at type 0 and
// level 1: the data form stops at the level, the row form at the type.
TEST_F(CraftModelTest, TheChecksInTheirTwoOrders) {
    // 9001: no ingredients, level 5. 9002: smithy level 2. 9003: level 3 by hand. Rope (1): 3 Fiber.
    auto bare = Recipe(9001, 5, 0, 0, 1.0f, kRope);
    auto smithy = Recipe(9002, 0, 4, 2, 1.0f, kRope);
    Ingredient(9002, kStone, 1);
    auto high = Recipe(9003, 3, 0, 0, 1.0f, kRope);
    Ingredient(9003, kStone, 1);
    // Stone covers the one piece that 9002 and 9003 each ask for, so neither can end in
    // ResourceLack and hide the check under test.
    Store(kStone, 5);
    struct Case {
        const char* what;
        std::shared_ptr<CraftPivot> row;
        CanCraftResult byData;  // CanCraft(data): level, workbench level, then type
        CanCraftResult byRow;   // CanCraft(row, ...): level, type, then workbench level
    };
    const Case cases[] = {
        {"no ingredients, though the level is too low", bare, CanCraftResult::NotCraft, CanCraftResult::NotCraft},
        {"a higher level of another workbench", smithy, CanCraftResult::WorkbenchLevel, CanCraftResult::Workbench},
        {"the player level", high, CanCraftResult::PlayerLevel, CanCraftResult::PlayerLevel},
        {"the rope without fiber", Rows(1).front(), CanCraftResult::ResourceLack, CanCraftResult::ResourceLack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data form judges the current selection, so the row has to be selected before the
        // snapshot is taken; the row form gets the same row directly.
        craft->SelectRecipe(CraftPivots{c.row});
        EXPECT_EQ(Name(craft->CanCraft(craft->CraftRuntimeData())), Name(c.byData));
        EXPECT_EQ(Name(craft->CanCraft(c.row, std::nullopt, 1, 1)), Name(c.byRow));
    }
    // Neither check looks at a running process.
    craft->SetLevel(3);
    // Level 3 now equals what 9003 requires, which is enough. The process set next belongs to
    // recipe 1, and the answer for the selected row is still Yes.
    craft->SelectRecipe(CraftPivots{high});
    craft->SetCraftingData(CraftController::CreateCraftingProcessData(0, 1, Rows(1)));
    EXPECT_EQ(Name(craft->CanCraft(craft->CraftRuntimeData())), Name(CanCraftResult::Yes));
}

TEST_F(CraftModelTest, ExactlyEnoughOrOneShort) {
    craft->SelectRecipe(Rows(1));  // 3 Fiber each
    Store(kFiber, 5);
    craft->SetMultiplier(2);
    auto data = craft->CraftRuntimeData();
    EXPECT_EQ(Name(craft->CanCraft(data)), Name(CanCraftResult::ResourceLack));
    // Two ropes need 2 x 3 = 6 Fiber and 5 are stored, so the one ingredient row is returned as
    // lacking.
    const auto lacking = craft->GetLackResources(data.Records, 2);
    ASSERT_TRUE(lacking.has_value());
    ASSERT_EQ(lacking->size(), 1u);
    EXPECT_EQ((*lacking)[0]->ResourceId, kFiber);
    // The single-record form returns owned minus needed, 5 - 6 = -1; a negative number is the
    // shortage.
    EXPECT_EQ(craft->GetLackResources(*(*lacking)[0], 2), -1);
    // Owned is the sum of every stack of the item.
    ASSERT_EQ(inventory->Add(StorageTests::Item(kFiber, 1, 7)), nullptr);
    // The added piece stays a record of its own, so the Yes below needs 5 + 1 summed over two
    // stacks.
    ASSERT_EQ(inventory->AllRecords().size(), 2u);
    EXPECT_EQ(Name(craft->CanCraft(craft->CraftRuntimeData())), Name(CanCraftResult::Yes));
    // The older snapshot still serves here because its records only state the need; what is owned
    // is looked up during the call, and with nothing lacking the result is empty rather than an
    // empty list.
    EXPECT_FALSE(craft->GetLackResources(data.Records, 2).has_value());
}

TEST_F(CraftModelTest, BareRowsAreReplacedByTheRecipesOfTheirItem) {
    std::vector<std::size_t> announced;
    CraftModel::OnRecipeChanged().Add([&](const std::optional<CraftPivots>& g) { announced.push_back(g->size()); });
    // This row is built from an item, not read from the recipe table. Selecting it must bring in
    // recipe 1, with its ingredient and its 3 seconds.
    auto bare = std::make_shared<CraftPivot>(kRope, 1);
    craft->SelectRecipe(CraftPivots{bare});
    auto state = craft->CraftRuntimeData();
    ASSERT_EQ(state.SelectedRecipeId->size(), 1u);
    EXPECT_EQ(state.SelectedRecipeId->front()->RecepieId, 1);
    ASSERT_TRUE(state.Records.has_value());
    EXPECT_EQ(state.Records->size(), 1u);
    EXPECT_FLOAT_EQ(state.Time, 3.0f);

    // An item no recipe makes: the bare row stays, with no ingredients, and cannot be crafted.
    auto unknown = std::make_shared<CraftPivot>(99999999, 1);
    craft->SelectRecipe(CraftPivots{unknown});
    state = craft->CraftRuntimeData();
    // Compares pointers: the very row passed in is kept, not a copy or a replacement.
    EXPECT_EQ(state.SelectedRecipeId->front(), unknown);
    EXPECT_TRUE(!state.Records || state.Records->empty());
    EXPECT_EQ(Name(craft->CanCraft(state)), Name(CanCraftResult::NotCraft));
    EXPECT_EQ(announced, (std::vector<std::size_t>{1, 1}));

    // None selects nothing: the state falls back to None.
    craft->SelectRecipe(std::nullopt);
    EXPECT_EQ(craft->CraftRuntimeData().State, CraftStates::None);
}

// Stands in for the player's level component: a level to read once and an event for later changes.
class Player : public Engine::Component, public Game::Craft::ILevelProvider {
public:
    std::int32_t level = 4;
    Engine::Event<std::int32_t> changed;
    std::int32_t Level() const override { return level; }
    Engine::Event<std::int32_t>& OnLevelChanged() override { return changed; }
};

TEST_F(CraftModelTest, ThePlayersLevelProviderIsBoundOnThePlayersStartAndReadsEmptyOnceGone) {
    auto* object = Engine::SceneObject::Create("Player");
    object->AddComponent<Game::Player::PlayerObject>();
    auto* player = object->AddComponent<Player>();
    // The provider has to be on the object before this call, since the player's start is the
    // moment the model picks it up and reads level 4.
    Game::Player::PlayerObject::PlayerStart();
    EXPECT_EQ(craft->CraftRuntimeData().SourceLevel, 4);
    // The level field stays 4, so the 6 seen next comes from the event's argument and not from a
    // second read of Level().
    player->changed.Raise(6);
    EXPECT_EQ(craft->CraftRuntimeData().SourceLevel, 6);
    Engine::Runtime::Current().DestroyImmediate(object);
    ASSERT_NE(craft->LevelProvider(), nullptr);
    EXPECT_EQ(craft->LevelProvider()->Level(), 0);  // the stand-in again
}

// The routine's events as a trace.
class CraftRoutine : public CraftScene {
protected:
    CraftRoutine() {
        CraftModel::OnCraftStarted().Add([this] { trace.push_back("started"); });
        // Adding 0.5 before the cast rounds to the nearest percent: one third gives 33.8 and
        // becomes 33, two thirds give 67.2 and become 67.
        CraftModel::OnCraftProgress().Add([this](const CraftModel::ProcessPtr& p) {
            trace.push_back("progress " + std::to_string(static_cast<int>(p->Progress() * 100.0f + 0.5f)));
        });
        CraftModel::OnCraftComplete().Add([this] { trace.push_back("complete"); });
    }
    std::vector<std::string> trace;
};

TEST_F(CraftRoutine, StartedInsideTheCallThenProgressEachFrameAndOneCompletion) {
    craft->SetCraftingData(CraftController::CreateCraftingProcessData(0, 1, Rows(1)));  // 3 s
    // Marks where the call ended; entries before it in the trace were raised inside
    // SetCraftingData, without waiting for a frame.
    trace.push_back("returned");
    EXPECT_EQ(craft->CraftRuntimeData().State, CraftStates::Progress);
    for (int second = 0; second < 5; ++second) {
        // The clock moves before the frame, so each frame sees a new time. Seconds 1 and 2 give 33
        // and 67, second 3 completes, and seconds 4 and 5 must add nothing.
        clock->Advance(1.0);
        Frame();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"started", "progress 0", "returned", "progress 33", "progress 67",
                                               "complete"}));
    EXPECT_EQ(craft->CraftRuntimeData().State, CraftStates::Take);
    EXPECT_EQ(craft->Process()->CraftState, CraftStates::Take);
    // Cleared: back to the selection.
    craft->SetCraftingData(nullptr);
    EXPECT_EQ(craft->CraftRuntimeData().State, CraftStates::SelectRecipe);
}

TEST_F(CraftRoutine, AProcessWhoseEndPassedWhileTheGameWasClosedCompletesAtOnce) {
    CraftController::CreateCraftingProcessData(0, 2, Rows(1));  // 6 s
    // Empties the cache so that LoadData has to read the record from the database, as a new run of
    // the game would.
    ForgetCachedProcesses();
    clock->Advance(3600.0);  // the device clock moved on between two runs
    craft->SetCraftingData(CraftController::LoadData(0));
    EXPECT_EQ(trace, (std::vector<std::string>{"started", "complete"}));
    EXPECT_EQ(craft->CraftRuntimeData().State, CraftStates::Take);
    Frames(3);
    EXPECT_EQ(trace.size(), 2u);

    // One whose end lies ahead runs on from the game clock; a switch stops the first routine.
    trace.clear();
    craft->SetCraftingData(CraftController::CreateCraftingProcessData(5, 2, Rows(1)));
    ForgetCachedProcesses();
    // No frame runs here, so the first routine adds no entry before the switch. The reloaded
    // process starts 3 of 6 seconds in, hence progress 50 at once.
    clock->Advance(3.0);
    craft->SetCraftingData(CraftController::LoadData(5));
    EXPECT_EQ(trace, (std::vector<std::string>{"started", "progress 0", "started", "progress 50"}));
    EXPECT_EQ(craft->CraftRuntimeData().State, CraftStates::Progress);
    clock->Advance(3.0);
    Frame();
    EXPECT_EQ(trace.back(), "complete");
    // Both processes share the same end, so a first routine left running would have added a second
    // completion.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "complete"), 1);
}

}  // namespace

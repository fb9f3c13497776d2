// The craft process record through the slot's real database: what a record read back holds, the end
// that never precedes the start, a zero-length craft, and one cached record per crafting place.
#include <gtest/gtest.h>

#include <cmath>

#include "CraftScene.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/text/Format.h"

using namespace CraftTests;

namespace {

// Tick differences are compared as integers in this unit, so 6 * kSecond is exactly six seconds.
constexpr std::int64_t kSecond = 10000000;  // ticks

// Looks at a process from two sides, the rows in the database file and the records in the table's
// cache, because a place must hold one process in both. Clearing the cache between writing and
// loading is what forces a real read from the file.
class CraftProcessRecord : public CraftScene {
protected:
    int FileRows(int instanceId) {
        auto& s = Db()->Connection()->Prepare("select count(*) from CraftingData where InstanceId = " +
                                              std::to_string(instanceId));
        // A query that yields no row gives -1, so a failed read cannot pass for a count of 0.
        return s.Step() ? static_cast<int>(s.Int64(0)) : -1;
    }
    int CachedRecords(int instanceId) {
        int n = 0;
        // The comparison adds 1 for each record of the place and 0 for the others.
        for (const auto& record : *Db()->Table<CraftProcessData>()) n += record->InstanceId == instanceId;
        return n;
    }
};

TEST_F(CraftProcessRecord, ARecordReadBackHasWholeSecondsAndNoRefresh) {
    clock->Advance(0.6);  // a start between two seconds
    auto process = CraftController::CreateCraftingProcessData(0, 2, Rows(1));
    ASSERT_NE(process, nullptr);
    EXPECT_EQ((process->EndTime() - process->StartTime).Ticks(), 6 * kSecond);  // 2 x 3 s
    EXPECT_EQ(process->TimeLeft.Ticks(), 6 * kSecond);
    EXPECT_FLOAT_EQ(process->Progress(), 0.0f);

    ForgetCachedProcesses();
    auto read = CraftController::LoadData(0);
    ASSERT_NE(read, nullptr);
    // A different object proves that the record came from the file and not from the cache.
    EXPECT_NE(read, process);
    EXPECT_EQ(read->PivotRecepieId, 1);
    EXPECT_EQ(read->Multiplier, 2);
    EXPECT_FLOAT_EQ(read->SingleCraftTime, 3.0f);
    EXPECT_EQ(read->StartTime.Ticks() % kSecond, 0);
    EXPECT_EQ(read->EndTime().Ticks() % kSecond, 0);
    // Integer division cuts the fraction off rather than rounding: 126000000 ticks become
    // 120000000.
    EXPECT_EQ(read->StartTime.Ticks(), process->StartTime.Ticks() / kSecond * kSecond);
    // Time left, time past and state are not restored by loading; they keep their initial values
    // until the process is updated, unlike the new process above, which already has 6 seconds
    // left.
    EXPECT_EQ(read->TimeLeft.Ticks(), 0);
    EXPECT_EQ(read->PastTime.Ticks(), 0);
    EXPECT_EQ(read->CraftState, CraftStates::None);
    ASSERT_TRUE(read->CraftingPivots().has_value());
    EXPECT_EQ(read->CraftingPivots()->size(), 1u);
    EXPECT_EQ(read->Records()->size(), 1u);  // 3 Fiber
}

TEST_F(CraftProcessRecord, TheEndNeverPrecedesTheStartAndAZeroCraftIsFinished) {
    const Engine::DateTime now = Systems::TimeManager::TimeManager::RuntimeTime();
    struct Case {
        const char* what;
        float timeForOne;
        int multiplier;
    };
    // Either factor being 0 makes the length 0, as in 0 x 3 and 4 x 0, so end and start coincide.
    for (const Case& c : {Case{"a recipe time of 0", 0.0f, 3}, Case{"a multiplier of 0", 4.0f, 0}}) {
        SCOPED_TRACE(c.what);
        CraftProcessData process(0, 1, c.timeForOne, c.multiplier, now);
        EXPECT_EQ(process.EndTime(), process.StartTime);
        // Progress divides zero by zero here. A comparison with NaN is false, so finishing must
        // not depend on progress reaching 1; UpdateProcess still has to arrive at Take.
        EXPECT_TRUE(std::isnan(process.Progress()));
        CraftModel::UpdateProcess(process);
        EXPECT_EQ(process.CraftState, CraftStates::Take);
    }
    CraftProcessData process(0, 1, 5.0f, 1, now);
    // An end 30 seconds before the start is raised to the start itself.
    process.SetEndTime(now.AddSeconds(-30.0));
    EXPECT_EQ(process.EndTime(), now);
    // The expected text is matched letter by letter, including its spelling and uneven spacing
    // around the semicolons.
    EXPECT_EQ(process.ToString(), "StartTime: " + Engine::Format("{0}", now) + " ; EndTime: " +
                                      Engine::Format("{0}", now) + "; IsInitialized:True ; CraftingPivots.Lenght: 1");
    process.Clear();
    EXPECT_FALSE(process.IsInitialized());
    // A default record belongs to no place; 0 would not do as the mark, since it is a place used
    // by these tests.
    EXPECT_EQ(CraftProcessData().InstanceId, -1);
}

TEST_F(CraftProcessRecord, ANewProcessForAPlaceReplacesTheCachedOne) {
    auto first = CraftController::CreateCraftingProcessData(7, 1, Rows(1));
    // Loading returns the cached object itself, so this second holder shares the record that is
    // about to be replaced.
    auto held = CraftController::LoadData(7);
    ASSERT_EQ(held, first);
    auto second = CraftController::CreateImmediateCraftingData(7, Rows(2));
    ASSERT_NE(second, nullptr);
    // One record per place in the cache and in the file; the old holder sees no process.
    EXPECT_EQ(CachedRecords(7), 1);
    EXPECT_EQ(FileRows(7), 1);
    EXPECT_FALSE(held->IsInitialized());
    EXPECT_EQ(CraftController::LoadData(7), second);
    // The immediate kind still lasts one second, not zero.
    EXPECT_EQ((second->EndTime() - second->StartTime).Ticks(), kSecond);
    ForgetCachedProcesses();
    // Reading recipe 2 after the cache is emptied shows that the file row was replaced too.
    EXPECT_EQ(CraftController::LoadData(7)->PivotRecepieId, 2);

    // Deleting: the row, its cache entry, and the record itself reads as no process.
    auto stored = CraftController::LoadData(7);
    CraftController::DeleteData(stored);
    EXPECT_FALSE(stored->IsInitialized());
    EXPECT_EQ(CraftController::LoadData(7), nullptr);
    EXPECT_EQ(FileRows(7), 0);
    // Null is accepted and only logged as an error.
    CraftController::DeleteData(nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[CraftManager] -> Delete Data NULL"));
    // The typed null pointer selects the overload taking a row instead of a recipe id. It returns
    // an empty result and logs at Exception level, without throwing.
    EXPECT_FALSE(CraftController::GetCraftRecords(std::shared_ptr<CraftPivot>()).has_value());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "GetCraftRecords -> Null Parameter"));
}

}  // namespace

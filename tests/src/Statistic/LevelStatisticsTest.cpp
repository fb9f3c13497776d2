// The experience log in the slot's table "LevelStatisticData", the averages drawn from it (with their
// guards against dividing by nothing), and the holder that creates the run's statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../Storage/StorageFixture.h"
#include "Game/Admin/GameStatisticsController.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Statistic/GameStatisticManager.h"

using Game::Statistic::GameStatisticManager;
using Game::Statistic::LevelStatisticData;
using Game::Statistic::PlayerLevelStatistic;

namespace {

// Runs the statistics against a slot database, with no manager alive when a test begins. Rows
// reach the log either from Row(), which writes to the database directly, or from an experience
// change the manager handles. Manager() marks where the run starts: a test that needs an earlier
// run's rows writes them first, and one that needs this run's session id creates the manager
// first.
class LevelStatistics : public StorageTests::StorageFixture {
protected:
    // The base fixture is built before this call and torn down after the destructor's, so the
    // singleton is dropped while the fixture still stands. Without it, a session id could carry
    // over into the next test.
    LevelStatistics() { GameStatisticManager::Destroy(); }
    ~LevelStatistics() override { GameStatisticManager::Destroy(); }

    static std::shared_ptr<Packages::SQLiteDatabase::DataService> Db() {
        return Game::DataBase::DataBaseManager::GameDataBase();
    }
    // Passes the time twice, so SessionTime and Time are equal in these rows, unlike in the rows
    // of a continued run.
    static void Row(int session, int level, float delta, float time) {
        Db()->WriteSingle(std::make_shared<LevelStatisticData>(session, level, delta, time, time), true);
    }
    static GameStatisticManager& Manager() {
        GameStatisticManager::CreateInstance();
        return *GameStatisticManager::Instance();
    }
    static std::vector<std::shared_ptr<LevelStatisticData>> Rows() { return *Db()->Table<LevelStatisticData>(); }
};

TEST_F(LevelStatistics, TheFirstChangeOfANewSlotLogsItsSessionTimeAsItsTime) {
    auto& manager = Manager();
    EXPECT_NE(manager.SessionId(), 0);
    EXPECT_EQ(manager.SessionId(), manager.SessionId());  // drawn once
    Frames(150);                                          // 2.5 s of game time
    // Raised through the static event, not by calling the manager, so the row below also proves
    // that the manager subscribed itself.
    Game::Player::PlayerLevelManager::OnExperienceDelta().Raise(12.5f);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->SessionId, manager.SessionId());
    EXPECT_EQ(rows[0]->Level, 0);  // no player
    EXPECT_FLOAT_EQ(rows[0]->ExperienceDelta, 12.5f);
    // The tolerance is smaller than one frame (1/60 s is about 0.017), so a time that is one frame
    // off fails.
    EXPECT_NEAR(rows[0]->SessionTime, 2.5f, 0.011f);
    EXPECT_FLOAT_EQ(rows[0]->Time, rows[0]->SessionTime);
    EXPECT_EQ(LevelStatisticData(3, 2, 1.5f, 4, 5).ToString(),
              "[SessionId 3, Level 2, ExperienceDelta 1.5, SessionTime 4, Time 5]");
}

TEST_F(LevelStatistics, ANewRunContinuesThePlayTimeOfAnEarlierRunsLastRow) {
    Row(7, 1, 3.0f, 40.0f);
    Row(8, 1, 2.0f, 100.0f);  // the last row in table order
    auto& manager = Manager();
    EXPECT_FLOAT_EQ(manager.PlayerLevel().LastSessionTime(), 100.0f);
    Frames(60);
    manager.PlayerLevel().ListenExperienceDelta(-1.0f);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[2]->SessionTime, 1.0f, 0.011f);
    // The total goes on from the earlier 100 s while SessionTime restarts: 100 + 60 frames / 60 =
    // 101.
    EXPECT_NEAR(rows[2]->Time, 101.0f, 0.011f);
    EXPECT_FLOAT_EQ(rows[2]->ExperienceDelta, -1.0f);
}

TEST_F(LevelStatistics, AveragesDivideTheDeltasByTheTimeSpanAndGiveZeroWhereThereIsNothingToDivideBy) {
    auto& manager = Manager();
    // The session average counts rows by this id, so the manager must exist before the rows are
    // written.
    const int session = manager.SessionId();
    auto& statistic = manager.PlayerLevel();
    EXPECT_FLOAT_EQ(statistic.AverageSessionExperience(), 0.0f);  // no rows (was NaN)
    EXPECT_FLOAT_EQ(statistic.AverageTimeExperience(60), 0.0f);
    Row(session, 2, 5.0f, 10.0f);
    EXPECT_FLOAT_EQ(statistic.AverageLevelExperience(2), 0.0f);   // one row
    EXPECT_FLOAT_EQ(statistic.AverageSessionExperience(), 0.0f);  // one row: a zero span (was infinite)
    Row(session, 2, 15.0f, 20.0f);
    EXPECT_FLOAT_EQ(statistic.AverageLevelExperience(2), 2.0f);  // 20 / (20 - 10)
    EXPECT_FLOAT_EQ(statistic.AverageSessionExperience(), 2.0f);
    EXPECT_FLOAT_EQ(statistic.AverageLevelExperience(3), 0.0f);
    Row(session, 3, 4.0f, 20.0f);
    Row(session, 3, 4.0f, 20.0f);
    EXPECT_FLOAT_EQ(statistic.AverageLevelExperience(3), 0.0f);  // equal times (was infinite)
    EXPECT_FLOAT_EQ(statistic.AverageTimeExperience(0), 0.0f);   // zero period (was infinite)
    // Rows of the last 30 s of play (CurrentSessionTime is about 0 here, so all count): 28 / 30.
    EXPECT_FLOAT_EQ(statistic.AverageTimeExperience(30), PlayerLevelStatistic::FloorHundredth(28.0f / 30.0f));
    Row(session + 1, 3, 100.0f, 30.0f);  // another run's row
    // The foreign row's 100 stays out: (5 + 15 + 4 + 4) / (20 - 10) = 2.8. The expected value goes
    // through the same rounding because 2.8 has no exact float and could land a hundredth lower.
    EXPECT_FLOAT_EQ(statistic.AverageSessionExperience(), PlayerLevelStatistic::FloorHundredth(28.0f / 10.0f));
    // isfinite rejects NaN as well as infinity, so one check covers both 0/0 and x/0.
    for (float average : {statistic.AverageSessionExperience(), statistic.AverageLevelExperience(3),
                          statistic.AverageTimeExperience(0)})
        EXPECT_TRUE(std::isfinite(average));
}

TEST_F(LevelStatistics, RoundingIsDownToAHundredth) {
    struct Case {
        float in, out;
    };
    // 1.239 tells flooring from rounding to nearest (1.24), and -0.001 tells it from cutting off
    // digits, which would give 0.
    for (const Case c : {Case{1.239f, 1.23f}, Case{-0.001f, -0.01f}, Case{2.0f, 2.0f}, Case{0.0f, 0.0f}})
        EXPECT_NEAR(PlayerLevelStatistic::FloorHundredth(c.in), c.out, 1e-5f) << c.in;
}

TEST_F(LevelStatistics, TheHolderCreatesTheStatisticsOnceASlotIsChosenAndASecondSlotKeepsThem) {
    using Patterns::SaveSystems::SaveController;
    auto* holder = Engine::SceneObject::Create("GameStatistics")->AddComponent<Game::Admin::GameStatisticsController>();
    // Adding the holder is not enough; the statistics wait for a slot to be set.
    EXPECT_FALSE(GameStatisticManager::HasInstance());
    SaveController::SetGlobalSaveId(1);
    ASSERT_TRUE(GameStatisticManager::HasInstance());
    GameStatisticManager* first = GameStatisticManager::Instance();
    const int session = first->SessionId();
    SaveController::SetGlobalSaveId(2);
    EXPECT_EQ(GameStatisticManager::Instance(), first);
    EXPECT_EQ(GameStatisticManager::Instance()->SessionId(), session);
    // Disabled, it no longer listens.
    holder->Owner()->SetActive(false);
    // The instance made for slot 1 is still alive, so it must go first; otherwise the last check
    // could not show whether the disabled holder reacted.
    GameStatisticManager::Destroy();
    SaveController::SetGlobalSaveId(1);
    EXPECT_FALSE(GameStatisticManager::HasInstance());
}

}  // namespace

// The daily bonus over a game clock the test sets: when a day's reward waits, opening its screen,
// what a take grants and schedules, takes refused, the seven-day cycle, a missing day's row, and each
// take committed with its record at once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "DailyBonusSceneBuilder.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Services/ConcreteServices/Notifications/AndroidNotificationsBehaviour.h"
#include "ShopScene.h"
#include "Systems/DailyBonus/DailyBonusController.h"
#include "Systems/DailyBonus/DailyBonusNotificationController.h"
#include "Systems/DailyBonus/DailyBonusUIController.h"
#include "engine/scenes/SceneManager.h"
#include "platform/Notifications/NotificationCenter.h"

using namespace ShopTests;
using namespace Services::DailyBonus;
using Engine::LogLevel;
using Game::DataBase::DataBaseManager;

namespace {

// Adds scene loading, a notification service and the bonus controller to the shop scene. A test
// sets the clock through Place(), then works with the controller, model and screen. In the record,
// TakenRewardsCount is the index of the last day taken, -1 for none yet, and RewardAvailableCount
// the index of the last day unlocked, so a reward waits when the second is one ahead.
class DailyBonusScene : public ShopScene {
protected:
    DailyBonusScene() {
        scenes = std::make_unique<Engine::SceneManager>(*runtime);
        // The menu is an empty scene, as its loading is all that is needed to make the bonus
        // screen open.
        scenes->AddScene("MenuScene", [](Engine::Scene&) {});
        Content::Scenes::DailyBonusSceneBuilder::Register(*scenes);
        // The reminder's service over a notification centre of the test's own.
        centre = std::make_shared<Platform::NotificationCenter>();
        // Permission is granted as soon as it is asked for, so the service's start does not wait
        // for a user.
        centre->SetGrantOnRequest(true);
        notificationService = std::make_shared<Services::ConcreteServices::NotificationService>();
        notificationService->SetSettings(std::make_shared<Services::ConcreteServices::NotificationServiceSettings>(
            std::make_shared<Services::ConcreteServices::AndroidNotificationsBehaviour>(centre)));
        auto started = notificationService->Initialize();
        // Starting takes some frames; the limit of 10 keeps a start that never finishes from
        // hanging the test.
        for (int i = 0; i < 10 && !started.IsDone(); ++i) Frame();
        notifier = std::make_shared<DailyBonusNotificationController>();
        root->ControllersManager()->AddController(*notifier);
        notifier->Inject(notificationService);
    }
    // The controller is handed over by reference and the notifier member dies before the base
    // class with its root, so it is taken out here.
    ~DailyBonusScene() override { root->ControllersManager()->RemoveController(*notifier); }

    // The model and controller as the first scene places them; the clock set first.
    void Place(Engine::DateTime now) {
        clock->now = now;
        {
            // The inner block ends the batch, and with it the delayed creation, before the frame
            // that lets the new objects start.
            Engine::Runtime::Batch batch(*runtime);
            Content::Scenes::DailyBonusSceneBuilder::PlaceController();
        }
        Frame();
        controller = DailyBonusController::Instance();
        // A failed ASSERT leaves Place() but not the test that called it, so a test goes on after
        // a failure here.
        ASSERT_NE(controller, nullptr);
        model = controller->Model();
        ASSERT_NE(model, nullptr);
    }
    // Looked up through the model on each call and not kept, so that after the slot is reopened
    // the tests read the data the model holds then.
    DailyBonusData& Record() { return *model->Data(); }
    bool Waiting() { return model->IsNextRewardAvailable(); }
    DailyBonusUIController* Screen() {
        // The scene is checked first, so a closed screen gives null; CloseShown() is therefore
        // false both for a hidden button and for no screen at all.
        return scenes->IsLoaded("DailyBonus") ? runtime->FindObjectOfType<DailyBonusUIController>() : nullptr;
    }
    bool CloseShown() { return Screen() && Screen()->_buttonClose->Owner()->ActiveInHierarchy(); }

    std::unique_ptr<Engine::SceneManager> scenes;
    std::shared_ptr<Platform::NotificationCenter> centre;
    std::shared_ptr<Services::ConcreteServices::NotificationService> notificationService;
    std::shared_ptr<DailyBonusNotificationController> notifier;
    DailyBonusController* controller = nullptr;
    DailyBonusModel* model = nullptr;
};

TEST_F(DailyBonusScene, ANewPlayerTakesDayOneFromTheMenuScreenOnce) {
    Place(Engine::DateTime(2026, 3, 14, 9, 0, 0));
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(log.Has(LogLevel::Info, "Initialized"));
    scenes->LoadScene("MenuScene", Engine::LoadSceneMode::Additive);
    Frames(2);
    ASSERT_NE(Screen(), nullptr) << "the menu opens the screen while a reward waits";
    EXPECT_FALSE(CloseShown());
    EXPECT_TRUE(Screen()->_buttonTake->Interactable());
    for (int day = 0; day < 7; ++day) EXPECT_FALSE(Screen()->_views[day]->IsTaken()) << day;

    Screen()->_buttonTake->Click();
    EXPECT_EQ(InInbox("Berry"), 5);
    // Index 0 means day one has been taken; the count has gone from -1 to 0.
    EXPECT_EQ(Record().TakenRewardsCount, 0);
    // Stores midnight of the day and not nine o'clock, so the next reward follows the calendar
    // date and not the hours since the take.
    EXPECT_EQ(Record().LastRewardTime, Engine::DateTime(2026, 3, 14).Ticks());
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(Screen()->_buttonTake->Interactable());
    EXPECT_TRUE(Screen()->_views[0]->IsTaken());
    EXPECT_FALSE(Screen()->_views[1]->IsTaken());
    const auto pending = centre->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Notification.Title, "Daily reward!");
    EXPECT_EQ(pending[0].Notification.Text, "It will be lost later.");
    // 86400 seconds are 24 hours from the take, so the reminder comes at nine the next morning
    // although the reward unlocks at midnight.
    EXPECT_EQ(controller->ReminderSeconds(), 86400.0);

    // The button pressed again (code may press it whatever its state) grants nothing.
    Screen()->_buttonTake->Click();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[DailyBonus] No reward waiting"));
    EXPECT_EQ(InInbox("Berry"), 5);
    // Clean water is the second day's reward, so zero here shows that the second press did not pay
    // the next day early.
    EXPECT_EQ(InInbox("CleanWater"), 0);
    EXPECT_EQ(Record().TakenRewardsCount, 0);
    EXPECT_EQ(centre->Pending().size(), 1u) << "the reminder is replaced, never doubled";

    Screen()->_buttonClose->Click();
    // Loading and unloading a scene need frames to finish before the state can be read.
    Frames(2);
    EXPECT_FALSE(scenes->IsLoaded("DailyBonus"));
}

// The steps run in order on one record, each starting from what the last one left. Taken at 23:59,
// the next reward waits one minute later at midnight, while a clock set back unlocks nothing.
TEST_F(DailyBonusScene, TheGameClockDecidesWhenTheNextDayWaits) {
    Place(Engine::DateTime(2026, 3, 14, 23, 59, 0));
    controller->TakeReward();
    ASSERT_EQ(Record().TakenRewardsCount, 0);
    const struct {
        const char* name;
        Engine::DateTime now;
        int checks;
        bool waiting;
    } steps[] = {
        {"a minute before midnight", Engine::DateTime(2026, 3, 14, 23, 59, 59), 1, false},
        {"the clock set back a day", Engine::DateTime(2026, 3, 13, 12, 0, 0), 1, false},
        {"midnight of the next day", Engine::DateTime(2026, 3, 15, 0, 0, 0), 1, true},
        {"three days skipped, checked often", Engine::DateTime(2026, 3, 18, 8, 0, 0), 5, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        clock->now = step.now;
        // Repeated checks on the same day must not add up: five checks after skipped days still
        // leave a difference of one between unlocked and taken.
        for (int i = 0; i < step.checks; ++i) model->CheckNextDayReward();
        EXPECT_EQ(Waiting(), step.waiting);
        EXPECT_LE(Record().RewardAvailableCount - Record().TakenRewardsCount, 1) << "never more than one waits";
    }
    controller->TakeReward();
    // This is the reward of day two, not of the fifth calendar day: skipped days delay the row of
    // rewards but do not move it on.
    EXPECT_EQ(InInbox("CleanWater"), 3);
    // The take was on the 18th, so on the 17th nothing may unlock. The refused take leaves the
    // index at 1 and logs the one warning counted below.
    clock->now = Engine::DateTime(2026, 3, 17, 8, 0, 0);  // set back after the take
    model->CheckNextDayReward();
    controller->TakeReward();
    EXPECT_EQ(Record().TakenRewardsCount, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[DailyBonus] No reward waiting"), 1);
}

TEST_F(DailyBonusScene, AnInitializedClockIsCheckedOnceAndLevelFiveOpensTheScreen) {
    Place(Engine::DateTime(2026, 3, 14, 9, 0, 0));
    controller->TakeReward();
    clock->now = Engine::DateTime(2026, 3, 16, 9, 0, 0);
    // The model already used its first time announcement in Place(). Raising it again two days
    // later must change nothing; the explicit check that follows does unlock the reward.
    Systems::TimeManager::TimeManager::OnTimeInitialized.Raise(clock->now);  // the minute's announcement
    EXPECT_FALSE(Waiting());
    model->CheckNextDayReward();
    ASSERT_TRUE(Waiting());
    Game::Player::PlayerLevelManager::OnLevelUp().Raise(4.0f);
    Frames(2);
    EXPECT_FALSE(scenes->IsLoaded("DailyBonus"));
    // Level four passes with a reward already waiting, so it is the level and not the reward that
    // keeps the screen closed until five.
    Game::Player::PlayerLevelManager::OnLevelUp().Raise(5.0f);
    Frames(2);
    EXPECT_TRUE(scenes->IsLoaded("DailyBonus"));
}

TEST_F(DailyBonusScene, TheCycleWrapsAndAMissingDayIsStillCounted) {
    Place(Engine::DateTime(2026, 3, 14, 9, 0, 0));
    // After index 6 the next is 7, and 7 % 7 = 0 leads back to the first row, 9000.
    Record().TakenRewardsCount = 6;
    Record().RewardAvailableCount = 7;
    EXPECT_EQ(model->PendingRewardBalance()->ShopId, 9000);
    EXPECT_TRUE(model->IsRewardTaken(6));
    Record().TakenRewardsCount = -1;
    // In C++ -1 % 7 is -1, which is below day index 0, so a new player's first day does not show
    // as taken.
    EXPECT_FALSE(model->IsRewardTaken(0)) << "a negative count leaves a negative remainder";

    DataBaseManager::BalanceDataBase()->Connection()->Execute("delete from \"ShopBalance\" where \"ShopId\" = 9003");
    // Without this the deleted row would still be served from the cache and the missing day would
    // never be met.
    DataBaseManager::BalanceDataBase()->DeleteCache<ShopBalance>();
    Record().TakenRewardsCount = 2;
    Record().RewardAvailableCount = 3;
    controller->TakeReward();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Rewards Balance Not Found. day: 3"));
    // The index moves on although no row was found and nothing was paid; otherwise the cycle would
    // stay stuck on that day.
    EXPECT_EQ(Record().TakenRewardsCount, 3);
    EXPECT_EQ(InInbox("Rope"), 0);
}

TEST_F(DailyBonusScene, WithoutTheNotificationServiceTheTakeStillGrants) {
    // The destructor removes the notifier a second time, so RemoveController() has to accept one
    // that is no longer registered.
    root->ControllersManager()->RemoveController(*notifier);
    Place(Engine::DateTime(2026, 3, 14, 9, 0, 0));
    controller->TakeReward();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cant create notification. Service not initialized"));
    EXPECT_EQ(InInbox("Berry"), 5);
    EXPECT_TRUE(centre->Pending().empty());
    // With no reminder scheduled the remaining time reads as 0, not as the 24 hours of the normal
    // case.
    EXPECT_EQ(controller->ReminderSeconds(), 0.0);
}

TEST_F(DailyBonusScene, ATakeIsCommittedWithItsRecordAndAReloadOffersNothingThatDay) {
    Place(Engine::DateTime(2026, 3, 14, 9, 0, 0));
    controller->TakeReward();
    // A second connection sees only what was committed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(DataBaseManager::GameDataBase()->FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    // Returns an empty string on a failed statement, on no row and on a NULL value. The sum over
    // no rows is NULL, so an uncommitted grant would show as "" against the expected "5".
    auto text = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(st, 0)) value = reinterpret_cast<const char*>(t);
        // Finalizing is needed in each case, as sqlite3_close refuses a connection with open
        // statements; a null statement from a failed prepare is accepted.
        sqlite3_finalize(st);
        return value;
    };
    const std::string record =
        text("select \"Value\" from \"UltimateKeyValue\" where \"Key\" = 'Services.DailyBonus.DailyBonusData'");
    const std::string berries = text("select sum(\"Count\") from \"ItemRecord\" where \"Name\" = 'Berry'");
    // Closed before the slot is reopened, so this second connection does not stand in the way of
    // the file.
    sqlite3_close(db);
    EXPECT_NE(record.find("\"TakenRewardsCount\":0"), std::string::npos) << record;
    EXPECT_EQ(berries, "5");

    DataBaseManager::Instance()->ReinitializeDatabase(1);
    EXPECT_EQ(Record().TakenRewardsCount, 0);
    // The reloaded record still carries the day of the take, so the same day pays nothing more.
    controller->TakeReward();
    EXPECT_EQ(InInbox("Berry"), 5);
    EXPECT_EQ(Record().TakenRewardsCount, 0);
}

}  // namespace

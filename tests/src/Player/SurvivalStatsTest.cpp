// Survival stats: new-slot values and drains, health per tick, critical states with their tips and
// analytics, simulated sleep, eating, and the stats through a real slot database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"

using Game::Player::HumanoidMetrics;
using Patterns::SaveSystems::SaveController;

namespace {

constexpr int kBerry = 10000001;  // Food: hunger +5, health +1, thirst +2, energy +1.5

// Puts the stats component on a bare object instead of a full player, so the tests drive it only
// through frames, events and direct calls.
class SurvivalStats : public StorageTests::StorageFixture {
protected:
    SurvivalStats() : StorageFixture(true) {
        // The launched flag is static and outlives the fixture. It is cleared here and again in
        // the destructor, so that no test inherits it from another.
        SaveController::SetIsLaunched(false);
        Engine::SceneObject* player = Engine::SceneObject::Create("Player");
        metrics = player->AddComponent<HumanoidMetrics>();
        metrics->Initialize(metrics);  // as the player entity initializes its modules
    }
    ~SurvivalStats() override { SaveController::SetIsLaunched(false); }

    // "action=label" of every "PlayerStats" event so far. Without an analytics service the reports go to
    // the logging dummy, whose line is prefix + " PlayerStats " + action + ":" + label.
    std::vector<std::string> StatEvents() const {
        const std::string head =
            std::string(Services::ConcreteServices::Analytics::DummyAnalyticsBehaviour::Prefix) + " PlayerStats ";
        std::vector<std::string> out;
        for (const auto& m : log.Messages()) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test that skips all other messages.
            if (m.text.rfind(head, 0) != 0) continue;
            std::string rest = m.text.substr(head.size());
            const auto colon = rest.find(':');
            if (colon != std::string::npos) rest[colon] = '=';
            out.push_back(rest);
        }
        return out;
    }
    // Compares the whole message and counts only the tips that are in the queue at this moment.
    static int QueuedTips(const std::string& message) {
        int n = 0;
        for (const auto& tip : Game::Tips::TipsManager::Instance()->Queue()) n += tip->Message == message ? 1 : 0;
        return n;
    }
    // The first frame: the new-slot check once more, and the first tick.
    void Start() { Frame(1.0f); }
    std::shared_ptr<StorageTests::ItemStorage> Inventory() {
        return Game::Inventory::PlayerStorageManager::InventoryStorage();
    }

    HumanoidMetrics* metrics = nullptr;
};

TEST_F(SurvivalStats, ANewSlotStartsAtTheNewGameValuesAndThirstEmptiesAfter1440Seconds) {
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[HumanoidMetrics] SetDefaultStats"));
    EXPECT_EQ(metrics->Health().Value(), 600.0f);
    EXPECT_EQ(metrics->Thirst().Value(), 400.0f);
    EXPECT_EQ(metrics->Hunger().Value(), 1200.0f);
    EXPECT_EQ(metrics->Energy().Value(), 100.0f);
    EXPECT_EQ(metrics->Thirst().MaxValue(), 1500.0f);
    EXPECT_EQ(metrics->Hunger().MaxValue(), 1500.0f);

    Start();
    // The count begins after the Start frame. Thirst falls from 400 to 0 in 1440 seconds, about
    // 0.278 a second, so frame 1439 must still leave a little.
    Frames(1439, 1.0f);
    EXPECT_GT(metrics->Thirst().Value(), 0.0f);
    Frame(1.0f);  // 1440 s after the first tick
    EXPECT_EQ(metrics->Thirst().Value(), 0.0f);
    EXPECT_TRUE(metrics->IsLowWater());
}

TEST_F(SurvivalStats, HealthChangesPerTickByWhatIsEmpty) {
    struct Case {
        float hunger, thirst, change;
    };
    Start();
    // With both stats empty the loss is 2.0, more than the 1.0 + 0.7 = 1.7 of the single cases
    // added up, so that case has a rate of its own.
    for (const Case c : {Case{1000, 1000, 0.3f}, Case{0, 1000, -1.0f}, Case{1000, 0, -0.7f}, Case{0, 0, -2.0f}}) {
        SCOPED_TRACE(std::to_string(c.hunger) + " / " + std::to_string(c.thirst));
        // Each row starts again from 300, away from zero, so the changes of earlier rows don't add
        // up.
        metrics->Health().SetValue(300.0f);
        metrics->Hunger().SetValue(c.hunger);
        metrics->Thirst().SetValue(c.thirst);
        Frame(1.0f);
        EXPECT_NEAR(metrics->Health().Value(), 300.0f + c.change, 1e-4);
        EXPECT_NEAR(metrics->currentHealthRegen, c.change, 1e-6);
    }
    // Switching the tick off freezes health. The last row left 300 - 2 = 298, and three more
    // seconds must not change it.
    metrics->IsStatsTick = false;
    Frames(3, 1.0f);
    EXPECT_NEAR(metrics->Health().Value(), 298.0f, 1e-3);
}

TEST_F(SurvivalStats, EmptyHungerQueuesItsTipOnceAndEatingReportsTheEndOfTheCriticalState) {
    Start();
    ASSERT_EQ(Inventory()->Add(Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(kBerry, 2)), nullptr);
    // One tick drains about 0.556 hunger, so 0.5 is gone in the first one. The other three frames
    // show that staying empty neither queues the tip nor sends the report again.
    metrics->Hunger().SetValue(0.5f);
    Frames(4, 1.0f);  // empty from the first tick on
    EXPECT_EQ(metrics->Hunger().Value(), 0.0f);
    EXPECT_EQ(QueuedTips("Im so hungry"), 1);
    EXPECT_EQ(StatEvents(), std::vector<std::string>{"IsCriticalFood=True"});

    // Eating goes through the context menu's event, as a click on the item would, so the
    // subscription is tested along with the effect.
    Game::UI::ContextMenuController::OnEat().Raise(Inventory()->AllRecords().front());
    EXPECT_TRUE(log.Has("Eat Food : "));
    // Hunger was exactly 0 and a berry gives 5. No frame has run since, so nothing has been
    // drained yet.
    EXPECT_NEAR(metrics->Hunger().Value(), 5.0f, 1e-5);
    EXPECT_EQ(Inventory()->AllRecords().front()->Count(), 1);  // one eaten
    // One more tick leaves hunger at about 5 - 0.556 = 4.44, which is above empty, so the critical
    // state is reported as ended.
    Frame(1.0f);
    EXPECT_EQ(StatEvents(), (std::vector<std::string>{"IsCriticalFood=True", "IsCriticalFood=False"}));
    EXPECT_EQ(QueuedTips("Im so hungry"), 1);
}

TEST_F(SurvivalStats, EatingNeedsAFoodRowAndTheItemInTheInventory) {
    const float hunger = metrics->Hunger().Value();
    metrics->Eat(nullptr);
    // A null record and an id without a design row end in the same error, hence the count of 2
    // below.
    metrics->Eat(Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(99000001, 1));  // no design row at all
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Food is null."), 2);
    // A food row, but no such item held: nothing is taken, so nothing is restored.
    metrics->Eat(Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(kBerry, 1));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "nothing eaten"));
    // No frame runs in this test, so exact equality holds unless one of the calls changed hunger.
    EXPECT_EQ(metrics->Hunger().Value(), hunger);
}

TEST_F(SurvivalStats, SleepStopsAtEmptyHungerAndSetStatsRaisesOnlyWhatIsBelow) {
    metrics->Hunger().SetValue(1.0f);
    // The result is the number of seconds slept before hunger ran out. From 1.0 the first second
    // leaves 0.444 and counts; the second reaches 0 and doesn't, so the answer is 1 out of 10.
    EXPECT_EQ(metrics->ProgressStats(10.0f), 1.0f);
    EXPECT_EQ(metrics->Hunger().Value(), 0.0f);  // the uncounted tick's drain stays
    metrics->Hunger().SetValue(1000.0f);
    EXPECT_EQ(metrics->ProgressStats(10.0f), 10.0f);
    // With enough hunger all ten seconds pass: 1000 - 5.556 = 994.444.
    EXPECT_NEAR(metrics->Hunger().Value(), 1000.0f - 10 * 0.5555556f, 1e-3);

    // Percents are fractions of the maximum. With a floor of 0.25, health at 0.1 and hunger at 0.2
    // are raised, thirst at 0.6 stays, and energy isn't touched at all.
    metrics->Health().SetPercents(0.1f);
    metrics->Thirst().SetPercents(0.6f);
    metrics->Hunger().SetPercents(0.2f);
    const float energy = metrics->Energy().Value();
    metrics->SetStats(0.25f);
    EXPECT_FLOAT_EQ(metrics->Health().Percents(), 0.25f);
    EXPECT_FLOAT_EQ(metrics->Thirst().Percents(), 0.6f);
    EXPECT_FLOAT_EQ(metrics->Hunger().Percents(), 0.25f);
    EXPECT_EQ(metrics->Energy().Value(), energy);
}

TEST_F(SurvivalStats, StatsGoThroughTheSlotDatabaseWithTheOfflineEnergy) {
    struct Case {
        double offline;
        float energyGain;
    };
    // The stats are set again in each round, so the second one starts from energy 40 and not from
    // the 42 that the first one ended with.
    for (const Case c : {Case{899, 2.0f}, Case{300, 0.0f}}) {
        SCOPED_TRACE(c.offline);
        metrics->Health().SetValue(123.5f);
        metrics->Hunger().SetValue(456.25f);
        metrics->Thirst().SetValue(789.0f);
        metrics->Energy().SetValue(40.0f);
        SaveController::OnSave().Raise("save", 1);
        // Overwrites the stats between save and load, so the expected values can only come from
        // the database.
        metrics->SetDefaultStats();
        // The clock moves after the save and before the load, and that gap is the offline time.
        // After 899 seconds energy comes back as 42, after 300 seconds as the saved 40.
        clock->Advance(c.offline);
        SaveController::OnLoad().Raise("load", 1);
        EXPECT_EQ(metrics->Health().Value(), 123.5f);
        EXPECT_EQ(metrics->Hunger().Value(), 456.25f);
        EXPECT_EQ(metrics->Thirst().Value(), 789.0f);
        EXPECT_EQ(metrics->Energy().Value(), 40.0f + c.energyGain);
    }
}

TEST_F(SurvivalStats, MissingOrDamagedKeysKeepTheCurrentStats) {
    SaveController::OnSave().Raise("save", 1);
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    // The save wrote a full set of keys. Two are now removed and two hold text that can't be
    // parsed, so both kinds of damage meet in one load.
    prefs->DeleteKey("PLAYER_Health");
    prefs->DeleteKey("PLAYER_Eat");
    prefs->WriteKey("PLAYER_Water", std::string("not a number"));
    prefs->WriteKey("PLAYER_EnergyTime", std::string("yesterday"));
    // Changed after the save, so the 100 expected below shows that energy was really loaded. The
    // other three stats keep the values they had before the load.
    metrics->Energy().SetValue(50.0f);
    SaveController::OnLoad().Raise("load", 1);
    EXPECT_EQ(metrics->Health().Value(), 600.0f);  // not dead on arrival
    EXPECT_EQ(metrics->Hunger().Value(), 1200.0f);
    EXPECT_EQ(metrics->Thirst().Value(), 400.0f);
    EXPECT_EQ(metrics->Energy().Value(), 100.0f);  // stored, read back
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Data not found PLAYER_Health"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Data not found PLAYER_Eat"));
    EXPECT_TRUE(log.Has("ParseError: key PLAYER_Water"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Cant parse time yesterday"));
}

}  // namespace

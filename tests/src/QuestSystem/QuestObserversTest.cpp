/*
 * Drives quest observers with the same signals the game fires and reads the outcome back as text
 * from the condition's AdditionalData. The fixture builds a one-condition quest, asks the
 * container's ObserverFactory for an observer, and the tests then fire signals resolved from that
 * same container, so observer and test share them. Most checks are table rows: prepare, observe,
 * report, compare, destroy. The last test instead runs the fixture's own quests through a UI
 * reporter, the recorder, a giver and the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "Systems/QuestSystem/AttackSignal.h"
#include "Systems/QuestSystem/CraftSignal.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/Observers/ObserverFactory.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"
#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/QuestUIReporter.h"

namespace {

using namespace Systems::QuestSystem;
using Configurations::ActionType;
using Configurations::QuestState;
using Helpers::QuestConstants;
using Observers::QuestAbstractObserver;

class QuestObserversTest : public Testing::QuestFixture {
protected:
    // Runs before any test body, because the helpers below resolve the factory and the signals
    // from the container.
    QuestObserversTest() { BuildQuests(); }

    // A quest of one condition, observed through the factory as the manager would.
    QuestAbstractObserver* Observe(ActionType action, std::vector<int> ids, std::map<std::string, std::string> data,
                                   QuestState state = QuestState::New) {
        // The ID 40 is part of the error texts expected further down ("quest 40, condition ..."),
        // so changing it here means changing them too.
        Configurations::QuestConfig config;
        config.ID = 40;
        auto condition = std::make_shared<Configurations::QuestCondition>();
        condition->QuestAction = action;
        condition->ObjectIDs = std::move(ids);
        condition->AdditionalData = std::move(data);
        config.Conditions = std::vector<std::shared_ptr<Configurations::QuestCondition>>{condition};
        quest = QuestUnit::Create(config);
        // The state is set before the observer exists, so its set-up already sees a Complete or
        // RewardApplied quest.
        quest->SetState(state);
        return container->Resolve<Observers::ObserverFactory>()->GetObserver(condition, quest, "Observer");
    }
    // Returns "-" for a key that is absent, which keeps "never written" apart from a written "0"
    // or an empty value. It reads through the quest, not through the local condition of Observe,
    // so what an observer writes shows up only if it is reachable from the quest.
    std::string Entry(const std::string& key) {
        const auto& data = (*quest->Conditions)[0]->AdditionalData;
        auto it = data.find(key);
        return it == data.end() ? "-" : it->second;
    }
    void Player(const char* name, const char* value) { container->Resolve<PlayerSignal>()->Fire(name, value); }
    void Craft(const char* a, const char* id, const char* n) { container->Resolve<CraftSignal>()->Fire(a, id, n); }
    void Inventory(const char* a, const char* id, const char* n) {
        container->Resolve<InventorySignal>()->Fire(a, id, n);
    }
    void Attack(const char* target, const char* weapon) {
        container->Resolve<AttackSignal>()->Fire("Attack", target, weapon);
    }

    // Replaced by each Observe call, so Entry speaks of the latest quest only; it is null until
    // the first call, and Entry must not be used before that.
    std::shared_ptr<QuestUnit> quest;
};

// Each row makes its own quest and observer, but signals, recorder and log are shared by all rows.
// A new row therefore has to choose event names that earlier rows have not recorded if it depends
// on the recorder's history.
TEST_F(QuestObserversTest, EveryMemberCountsWhatItsRowSays) {
    using Data = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        ActionType action;
        std::vector<int> ids;
        Data data;
        std::function<void()> reports;
        const char* counterKey;  // "" when not checked
        // "-" here means that the counter must not have been written at all, as for the count
        // "two" or for a quest whose reward is already applied.
        const char* counter;
        const char* progress;
        const char* percent;
        // Expected as "1" or as an absent entry; no row expects a written "0".
        bool complete;
        QuestState state = QuestState::New;
        // Runs before the observer is created, so what it records is history by the time of
        // set-up. HasWorkbench completes from such history, while OpenMenu ignores it.
        std::function<void()> before = nullptr;
    };
    // The row lambdas capture this variable by reference, so it has to be declared before the
    // table and outlive the loop.
    auto recorder = Recorder();
    const Case cases[] = {
        {"get-item 2 of 3",
         ActionType::GetItem,
         {5},
         {{"Count", "3"}},
         [&] { Inventory("GetItem", "5", "2"); },
         "o_getItem_ids",
         "2",
         "2/3",
         "0.6666667",
         false},
        {"get-item 2 then 4 clamped to 3; id 6 and count 0 ignored",
         ActionType::GetItem,
         {5},
         {{"Count", "3"}},
         [&] {
             // The count goes to 2, stays there for the unlisted id 6 and for the amount 0, and
             // then 2 + 4 = 6 is cut to the target 3.
             Inventory("GetItem", "5", "2");
             Inventory("GetItem", "6", "9");
             Inventory("GetItem", "5", "0");
             Inventory("GetItem", "5", "4");
         },
         "o_getItem_ids",
         "3",
         "3/3",
         "1",
         true},
        {"get-item: a count that is not a number is ignored",
         ActionType::GetItem,
         {5},
         {{"Count", "3"}},
         [&] { Inventory("GetItem", "5", "two"); },
         "o_getItem_ids",
         "-",
         "0/3",
         "0",
         false},
        {"attack 10 with 20", ActionType::Attack, {10, 20}, {}, [&] { Attack("10", "20"); }, "", "", "1/1", "1", true},
        {"attack 20 with 10", ActionType::Attack, {10, 20}, {}, [&] { Attack("20", "10"); }, "", "", "1/1", "1", true},
        {"attack 10 with 30", ActionType::Attack, {10, 20}, {}, [&] { Attack("10", "30"); }, "", "", "0/1", "0", false},
        {"craft by category under o_craft",
         ActionType::Craft,
         {},
         {{"Category", "Craft"}, {"Count", "5"}},
         [&] {
             // Without ObjectIDs the Category decides: 2 are counted, the weapon and the cancelled
             // craft are skipped, and 2 more give 4 of 5, or 0.8. The counter key is o_craft here
             // and o_craft_ids when items are listed.
             Craft("CompleteCraft", "11000004", "2");
             Craft("CompleteCraft", "13000001", "3");  // a weapon
             Craft("CancelCraft", "11000004", "2");
             Craft("CompleteCraft", "11000001", "2");
         },
         "o_craft",
         "4",
         "4/5",
         "0.8",
         false},
        {"craft of a listed item, clamped",
         ActionType::Craft,
         {11000004},
         {{"Count", "2"}},
         [&] {
             // The unlisted item adds nothing, and the 3 of the listed one are cut to the target
             // 2.
             Craft("CompleteCraft", "11000005", "1");
             Craft("CompleteCraft", "11000004", "3");
         },
         "o_craft_ids",
         "2",
         "2/2",
         "1",
         true},
        {"feed shows 1/1 before feeding", ActionType::Feed, {}, {}, [] {}, "", "", "1/1", "1", false},
        {"feed completes on one report",
         ActionType::Feed,
         {},
         {},
         [&] { Player("Feed", ""); },
         "",
         "",
         "1/1",
         "1",
         true},
        {"place stops at its target",
         ActionType::Place,
         {7},
         {{"Count", "2"}},
         [&] {
             // Item 8 is not listed. Of the three reports for item 7 the third comes after the
             // target 2 is reached and must not raise the counter to 3.
             Player("PlaceItem", "8");
             for (int i = 0; i < 3; ++i) Player("PlaceItem", "7");
         },
         "o_place_ids",
         "2",
         "2/2",
         "1",
         true},
        {"place with target 0 completes at once, fraction 1",
         ActionType::Place,
         {7},
         {},
         [&] { Player("PlaceItem", "7"); },
         "o_place_ids",
         "1",
         "1/0",
         "1",
         true},
        {"eat counts one per report",
         ActionType::Eat,
         {13},
         {{"Count", "3"}},
         [&] {
             // The value "x" is no listed id and is passed over, so one report of three remains
             // and the fraction is 1/3.
             Player("Eat", "13");
             Player("Eat", "x");
         },
         "o_eat_ids",
         "1",
         "1/3",
         "0.33333334",
         false},
        {"sleep on any value",
         ActionType::Sleep,
         {},
         {},
         [&] { Player("Sleep", "whatever"); },
         "",
         "",
         "1/1",
         "1",
         true},
        {"tame a listed creature",
         ActionType::Tame,
         {4},
         {},
         [&] {
             Player("Tame", "5");
             Player("Tame", "4");
         },
         "",
         "",
         "1/1",
         "1",
         true},
        {"equip of a listed item only",
         ActionType::Equip,
         {13000001},
         {},
         [&] { Inventory("GetItem", "13000001", "1"); },
         "",
         "",
         "0/1",
         "0",
         false},
        {"equip",
         ActionType::Equip,
         {13000001},
         {},
         [&] { Inventory("EquipItem", "13000001", "1"); },
         "",
         "",
         "1/1",
         "1",
         true},
        {"open-menu of its own menu",
         ActionType::OpenMenu,
         {},
         {{"Name", "Craft"}},
         [&] {
             recorder->ReportEvent("OpenMenu", "Inventory");
             recorder->ReportEvent("OpenMenu", "Craft");
         },
         "",
         "",
         "1/1",
         "1",
         true},
        {"open-menu does not look at earlier recordings",
         ActionType::OpenMenu,
         {},
         {{"Name", "Build"}},
         [] {},
         "",
         "",
         "0/1",
         "0",
         false,
         QuestState::New,
         [&] { recorder->ReportEvent("OpenMenu", "Build"); }},
        {"has-workbench on its awaited event",
         ActionType::HasWorkbench,
         {3},
         {{"Level", "2"}},
         [&] {
             // The awaited name joins the type from ObjectIDs and the Level with a bar: type 3 at
             // level 2 gives "AddWorkbench3|2".
             recorder->ReportEvent("AddWorkbench3|1");
             recorder->ReportEvent("AddWorkbench3|2");
         },
         "",
         "",
         "1/1",
         "1",
         true},
        {"has-workbench recorded earlier completes at set-up",
         ActionType::HasWorkbench,
         {4},
         {{"Level", "1"}},
         [] {},
         "",
         "",
         "1/1",
         "1",
         true,
         QuestState::New,
         [&] { recorder->ReportEvent("AddWorkbench4|1"); }},
        {"reports to a Complete quest",
         ActionType::Sleep,
         {},
         {},
         [&] { Player("Sleep", ""); },
         "",
         "",
         "0/1",
         "0",
         false,
         QuestState::Complete},
        {"reports to a RewardApplied quest",
         ActionType::Eat,
         {13},
         {{"Count", "1"}},
         [&] { Player("Eat", "13"); },
         "o_eat_ids",
         "-",
         "0/1",
         "0",
         false,
         QuestState::RewardApplied},
        {"a not-implemented member never completes",
         ActionType::Timer,
         {},
         {},
         [&] { Player("Timer", ""); },
         "",
         "",
         "-",
         "-",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before Observe; afterwards the observer would hear the event live instead of
        // finding it in the recordings.
        if (c.before) c.before();
        QuestAbstractObserver* observer = Observe(c.action, c.ids, c.data, c.state);
        // ASSERT leaves the whole test on failure, so the remaining rows are not run, but a null
        // observer is never dereferenced.
        ASSERT_NE(observer, nullptr);
        // Holds for every row, including the finished quests and the Timer action that never
        // completes: being set up does not mean being able to progress.
        EXPECT_TRUE(observer->IsSetUp());
        c.reports();
        // Tests the first character, so the empty key skips the counter check.
        if (*c.counterKey) {
            EXPECT_EQ(Entry(c.counterKey), c.counter);
        }
        // Progress is count/target and is present even when the quest was already finished at
        // set-up ("0/1"). Only the Timer row expects no entry.
        EXPECT_EQ(Entry(QuestConstants::ADDITIONAL_PROGRESS), c.progress);
        // Compared as text, so the float digits matter: 2/3 must read 0.6666667 and 1/3 must read
        // 0.33333334. With a target of 0 the progress is "1/0" and the fraction is given as 1.
        EXPECT_EQ(Entry(QuestConstants::ADDITIONAL_PROGRESS_PERCENT), c.percent);
        // Completion is separate from progress: Feed shows 1/1 and fraction 1 before any report,
        // yet this entry is still absent.
        EXPECT_EQ(Entry(QuestConstants::CONDITION_COMPLETE), c.complete ? "1" : "-");
        EXPECT_EQ(observer->Owner()->Name(), "Observer");
        // Destroyed at once so that the reports of later rows, several of which use the same ids,
        // do not reach this row's observer as well.
        runtime->DestroyImmediate(observer->Owner());
    }
    // Covers all rows together: ignored input, such as the count "two", must not be logged as an
    // error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The factory still returns an observer when a parameter is missing or malformed, but it stays
// inert. Place is not among the rows, since without a Count it runs with a target of 0.
TEST_F(QuestObserversTest, AMissingRequiredParameterLogsOnceAndSetsNothingUp) {
    struct Case {
        const char* what;
        ActionType action;
        std::vector<int> ids;
        std::map<std::string, std::string> data;
        const char* logged;
    };
    const Case cases[] = {
        {"eat without Count", ActionType::Eat, {13}, {}, "quest 40, condition Eat: \"Count\" is missing"},
        {"craft with a Count that is no number",
         ActionType::Craft,
         {5},
         {{"Count", "many"}},
         "quest 40, condition Craft: \"Count\" is not a whole number"},
        {"craft by category without a Category",
         ActionType::Craft,
         {},
         {{"Count", "1"}},
         "quest 40, condition Craft: \"Category\" is not an item type (\"None\")"},
        {"has-workbench without Level",
         ActionType::HasWorkbench,
         {3},
         {},
         "quest 40, condition HasWorkbench: \"Level\" is missing"},
        {"has-workbench without a type",
         ActionType::HasWorkbench,
         {},
         {{"Level", "1"}},
         "quest 40, condition HasWorkbench: \"ObjectIDs\" has no workbench type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per row so that the count of exactly one error belongs to this row's set-up.
        log.Clear();
        QuestAbstractObserver* observer = Observe(c.action, c.ids, c.data);
        ASSERT_NE(observer, nullptr);
        EXPECT_FALSE(observer->IsSetUp());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, c.logged));
        // A direct update and reports matching the Eat and Craft rows follow, to show that an
        // observer that is not set up writes nothing, not even a "0/1".
        observer->UpdateQuestState();
        Player("Eat", "13");
        Craft("CompleteCraft", "5", "1");
        EXPECT_EQ(Entry(QuestConstants::ADDITIONAL_PROGRESS), "-");
        EXPECT_EQ(Entry(QuestConstants::CONDITION_COMPLETE), "-");
        runtime->DestroyImmediate(observer->Owner());
    }
}

// The two actions listen to different signals, InventorySignal and PlayerSignal. Both signals are
// fired for either action; the one that does not concern the observer has no effect.
TEST_F(QuestObserversTest, ADisabledObserverHearsNothingUntilEnabledAgain) {
    for (ActionType action : {ActionType::GetItem, ActionType::Sleep}) {
        SCOPED_TRACE(static_cast<int>(action));
        auto* observer = Observe(action, {5}, {{"Count", "1"}});
        observer->Owner()->SetActive(false);
        Inventory("GetItem", "5", "1");
        Player("Sleep", "");
        // With a target of 1 a single heard report would have completed the condition, so the
        // absent entry proves that the report was missed.
        EXPECT_EQ(Entry(QuestConstants::CONDITION_COMPLETE), "-");
        observer->Owner()->SetActive(true);
        Inventory("GetItem", "5", "1");
        Player("Sleep", "");
        EXPECT_EQ(Entry(QuestConstants::CONDITION_COMPLETE), "1");
        runtime->DestroyImmediate(observer->Owner());
    }
}

TEST_F(QuestObserversTest, AQuestAddedByAMenuOpeningNeedsALaterOpening) {
    // quest 1's giver fires on the opening of the craft menu; its condition wants that same menu
    container->Resolve<PlayerSignal>()->Fire("StatsHealth|50|True", "");
    auto* reporter = Engine::SceneObject::Create("Menu")->AddComponent<QuestUIReporter>();
    reporter->Construct(Recorder());
    // This opening makes the giver add quest 1, and the same opening must not count for the
    // quest's own condition: the state stays New until the second one.
    reporter->ReportUIEvent("Craft");
    auto q1 = Tracker().GetQuest(1);
    ASSERT_TRUE(Manager().QuestOnTrack(q1));
    EXPECT_EQ(q1->State(), QuestState::New);
    reporter->ReportUIEvent("Craft");
    EXPECT_EQ(q1->State(), QuestState::Complete);
}

}  // namespace

// The imported quest manager, told through the messages it pushes: starts, completion, collection,
// the saved state, quests counted while disabled, and quests whose task the factory cannot build.
#include <gtest/gtest.h>

#include "Game/Import/Quests/QuestControllerAdapter.h"
#include "Game/Import/Quests/SameIdInQuestDataException.h"
#include "ImportQuestsFixture.h"

namespace ImportQuestsTests {
namespace {

using Lines = std::vector<std::string>;
// The key under which the quest manager keeps its state; the tests read it with Stored and plant
// records with Store.
constexpr const char* RecordKey = "Game.Import.Quests.QuestManagerState";

class QuestManagerFlow : public ImportQuestsFixture {};

TEST_F(QuestManagerFlow, QuestsStartWhenWhatTheyRequireIsCollected) {
    RegisterTasks({TaskDef(10), TaskDef(20), TaskDef(30), TaskDef(40)});
    // Quest 1 requires "0" and quest 2 an empty text, both of which mean nothing, so they start at
    // registration. Quest 3 waits for quest 1. Quest 4 names quest 9, which has no definition, so
    // it stays disabled to the end.
    auto m = RegisterQuests({{1, 10, "0"}, {2, 20, ""}, {3, 30, "1"}, {4, 40, "9"}});
    EXPECT_EQ(trace->Take(),
              (Lines{"NewQuest=1", "Started 1", "quest_started:1", "NewQuest=1", "Started 2", "quest_started:2"}));
    EXPECT_TRUE(m->IsQuestInProgress(1) && m->IsQuestInProgress(2));
    EXPECT_TRUE(m->IsQuestDisabled(3) && m->IsQuestDisabled(4));
    EXPECT_EQ(m->GetActiveQuests().size(), 2u);
    EXPECT_TRUE(m->HasActiveQuests());

    // The default goal is 1, so a single step completes the task and with it the quest. The number
    // after CompleteQuest follows the quests that are completed but not yet collected.
    TaskOf(*m, 1).Advance();
    EXPECT_EQ(trace->Take(), (Lines{"Completed 1", "CompleteQuest=1", "quest_completed:1"}));
    EXPECT_TRUE(m->IsQuestCompleted(1));
    EXPECT_TRUE(m->IsQuestDisabled(3)) << "a merely completed requirement starts nothing";
    EXPECT_TRUE(m->GetCompletedOrCollectedQuests().empty()) << "completed is not collected";
    // Quest 1, completed, and quest 2, in progress, make two; the disabled quests 3 and 4 are left
    // out.
    EXPECT_EQ(m->GetNoCollectedQuests().size(), 2u);
    // Completed is stored as 2 for the task but as 3 for the quest: the two statuses are numbered
    // differently.
    EXPECT_NE(Stored(RecordKey).find(R"("1":{"Task":{"Id":10,"Status":2,"Count":1},"Id":1,"Status":3)"),
              std::string::npos)
        << "completion saves at once: " << Stored(RecordKey);

    // Collecting starts the dependent quest first; the lowered count and the quest's own Collected
    // message come after it.
    m->QuestCollect(1);
    EXPECT_EQ(trace->Take(), (Lines{"NewQuest=1", "Started 3", "quest_started:3", "CompleteQuest=0", "Collected 1"}));
    ASSERT_EQ(m->GetCompletedOrCollectedQuests().size(), 1u);
    EXPECT_EQ(m->GetCompletedOrCollectedQuests()[0]->Id(), 1);
    EXPECT_TRUE(m->IsQuestDisabled(4));
    // An unknown id gets a plain false here and no exception.
    EXPECT_FALSE(m->IsQuestCompleted(77));
}

TEST_F(QuestManagerFlow, AutoCollectPushesItsMessagesInOrderAndACollectedHandlerErrorIsOnlyLogged) {
    RegisterTasks({TaskDef(10), TaskDef(20)});
    auto first = QuestDef({1, 10, "", true});
    // The map is ordered by item, which fixes the order of the two Send lines: 100 before 101.
    first->Rewards = std::map<std::int32_t, std::int32_t>{{100, 2}, {101, 1}};
    auto second = QuestDef({2, 20, "1", true});
    second->Expereince = 5;
    auto m = RegisterQuests({first, second});
    // Added after registration, so it can only meet the collections that the test itself causes.
    m->OnQuestCollected.Add([](const Quests::QuestManager::EntityPtr&) { throw std::runtime_error("handler broke"); });
    int completes = 0;
    m->OnQuestComplete.Add([&](const Quests::QuestManager::EntityPtr&, Quests::Data::QuestType type) {
        EXPECT_EQ(type, Quests::Data::QuestType::MainPlot);
        ++completes;
    });
    trace->Take();

    EXPECT_NO_THROW(TaskOf(*m, 1).Advance());
    // Quest 1 never waits for collection, so CompleteQuest goes straight to 0. Its dependent
    // starts before the rewards are sent, and quest_completed closes the sequence. The throwing
    // handler removes none of these lines.
    EXPECT_EQ(trace->Take(),
              (Lines{"Completed 1", "NewQuest=1", "Started 2", "quest_started:2", "Send 100x2 Quest 1",
                     "Send 101x1 Quest 1", "Received 1", "CompleteQuest=0", "Collected 1", "quest_completed:1"}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(StatusOf(*m, 1), QuestStatus::Collected);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "handler broke"));

    // Experience alone also tells that rewards were requested.
    TaskOf(*m, 2).Advance();
    EXPECT_EQ(trace->Take(),
              (Lines{"Completed 2", "Received 2", "CompleteQuest=0", "Collected 2", "quest_completed:2"}));
}

TEST_F(QuestManagerFlow, ASavedStateWithAnotherTaskKeepsItsStatusAndRestartsTheTask) {
    // Quest 1 was saved with task 99 while its definition below names task 10; quest 2 was saved
    // with its own task 20. Both have status 1, in progress.
    Store(RecordKey,
          R"({"version":3,"QuestStates":{"1":{"Task":{"Id":99,"Status":2,"Count":5},"Id":1,"Status":1,"Showed":true},)"
          R"("2":{"Task":{"Id":20,"Status":1,"Count":1},"Id":2,"Status":1,"Showed":true}}})");
    // Task 20 gets a goal of 3, so the saved count of 1 plus the one step further down gives 2,
    // and the quest stays in progress.
    RegisterTasks({TaskDef(10), TaskDef(20, 3)});
    auto m = RegisterQuests({{1, 10, ""}, {2, 20, ""}});
    EXPECT_TRUE(trace->Take().empty()) << "both were in progress already";
    const auto& states = m->Data()->QuestStates;
    // Only the quest's status survives the changed task. Its task state is made anew with id 10
    // and count 0 in place of 5, and the shown flag falls back to false.
    EXPECT_EQ(states.at(1)->Status(), QuestStatus::InProgress);
    EXPECT_EQ(states.at(1)->Task->Id(), 10);
    EXPECT_EQ(states.at(1)->Task->Count(), 0);
    EXPECT_FALSE(states.at(1)->IsShowed());
    EXPECT_EQ(states.at(2)->Task->Count(), 1) << "a matching task keeps its progress";
    EXPECT_TRUE(states.at(2)->IsShowed());
    // The version comes from the stored record and is kept as it was read.
    EXPECT_EQ(m->Data()->version, 3);
    EXPECT_EQ(TaskOf(*m, 1).inits, 1);

    int progressed = 0;
    for (const auto& q : m->GetAllQuests())
        if (q->State()->Id() == 2) q->OnTaskProgressChanged().Add([&] { ++progressed; });
    TaskOf(*m, 2).Advance();
    EXPECT_EQ(progressed, 1);
    EXPECT_NE(Stored(RecordKey).find(R"("Task":{"Id":20,"Status":1,"Count":2})"), std::string::npos)
        << "progress saves at once: " << Stored(RecordKey);
}

TEST_F(QuestManagerFlow, CollectingAQuestThatIsNotCompletedPushesNothing) {
    RegisterTasks({TaskDef(10), TaskDef(20)});
    auto m = RegisterQuests({{1, 10, ""}, {2, 20, "1"}});
    trace->Take();
    // Quest 1 is in progress, quest 2 is disabled and 77 is unknown: none of them is completed, so
    // each call passes without effect.
    for (std::int64_t id : {1, 2, 77}) m->QuestCollect(id);
    EXPECT_TRUE(trace->Take().empty());
    EXPECT_EQ(StatusOf(*m, 1), QuestStatus::InProgress);
    // Skipping is stricter than collecting: an unknown id throws.
    EXPECT_THROW(m->SkipQuest(77), std::out_of_range);
}

TEST_F(QuestManagerFlow, AnAlwaysCountQuestDoneWhileDisabledCompletesOnStartWithoutStartMessages) {
    RegisterTasks({TaskDef(10), TaskDef(20)});
    // The last flag makes quest 2 count while disabled, so it already has a task that TaskOf can
    // reach before quest 1 is collected.
    auto m = RegisterQuests({{1, 10, ""}, {2, 20, "1", false, true}});
    EXPECT_TRUE(m->IsQuestDisabled(2));
    TaskOf(*m, 2).Advance();
    EXPECT_TRUE(m->IsQuestDisabled(2)) << "a task done while disabled changes no status";
    TaskOf(*m, 1).Advance();
    trace->Take();

    m->QuestCollect(1);
    // Quest 2 goes from disabled to completed with no NewQuest or Started line. Quest 1 still
    // counts as waiting at that moment, hence 2; its own collection then lowers the number to 1.
    EXPECT_EQ(trace->Take(),
              (Lines{"Completed 2", "CompleteQuest=2", "quest_completed:2", "CompleteQuest=1", "Collected 1"}));
    EXPECT_TRUE(m->IsQuestCompleted(2));
}

TEST_F(QuestManagerFlow, SkippingCompletesASkippableQuest) {
    // The third argument is the skip price: 3 makes quest 1 skippable, and 0 rules that out for
    // quest 2.
    RegisterTasks({TaskDef(10, 5, 3), TaskDef(20, 5, 0)});
    auto m = RegisterQuests({{1, 10, ""}, {2, 20, ""}});
    trace->Take();
    m->SkipQuest(2);
    EXPECT_TRUE(trace->Take().empty()) << "no skip price";
    // Skipping completes the quest although its count is still 0 of 5, and leaves it waiting for
    // collection like any other completion.
    m->SkipQuest(1);
    EXPECT_EQ(trace->Take(), (Lines{"Completed 1", "CompleteQuest=1", "quest_completed:1"}));
    for (const auto& q : m->GetAllQuests()) {
        EXPECT_EQ(q->RequiredCount(), 5);
        EXPECT_TRUE(q->IsCountable());
        EXPECT_EQ(q->GoalColour(), Tasks::Data::GoalColour::Blue);
    }
}

TEST_F(QuestManagerFlow, AQuestWhoseTaskTheFactoryBuildsAsNoneLogsOnceAndGoesOn) {
    RegisterTasks({TaskDef(10, 1, 4, "none")});
    std::shared_ptr<Quests::QuestManager> m;
    // The quest also counts while disabled, yet the absent task is reported only once.
    // Registration must not throw, and the quest starts with its usual messages.
    ASSERT_NO_THROW(m = RegisterQuests({{1, 10, "", false, true}}));
    EXPECT_EQ(trace->Take(), (Lines{"NewQuest=1", "Started 1", "quest_started:1"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[QuestEntity] Quest 1 has no game task for task 10"), 1);
    auto quest = m->GetAllQuests().at(0);
    EXPECT_EQ(quest->State()->Status(), QuestStatus::InProgress);
    EXPECT_FALSE(quest->GameTask());
    // The definition has price 4, goal 1, a blue colour and "icon10", but none of these show:
    // without a game task the quest answers with neutral values.
    EXPECT_EQ(quest->SkipPrice(), 0);
    EXPECT_FALSE(quest->IsSkippable());
    EXPECT_EQ(quest->RequiredCount(), 0);
    EXPECT_EQ(quest->GoalColour(), Tasks::Data::GoalColour::Undefined);
    EXPECT_EQ(quest->GoalIcon(), "");
    EXPECT_NO_THROW(m->SkipQuest(1));
}

TEST_F(QuestManagerFlow, WithoutATaskManagerOrWithAnUnknownTaskTheRegistrationIsLogged) {
    auto m = RegisterQuests({{1, 10, ""}});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[QuestManager] No initialized TaskManager is registered"));
    // With no task manager the quest still starts, only without a game task.
    EXPECT_TRUE(m->IsQuestInProgress(1));
    EXPECT_FALSE(m->GetAllQuests().at(0)->GameTask());

    RegisterTasks({TaskDef(10)});
    // The task manager is present now, but it knows only task 10, so the lookup of 55 throws
    // inside the quest's start and is logged.
    auto unknown = RegisterQuests({{5, 55, ""}});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "NO TASK WITH ID 55 FOUND"));
    // The start stopped inside its activation: the quest stays as far as it got, without a task.
    ASSERT_EQ(unknown->GetAllQuests().size(), 1u);
    EXPECT_FALSE(unknown->GetAllQuests().at(0)->GameTask());
}

TEST_F(QuestManagerFlow, DuplicateDefinitionsKeepThePreviousSource) {
    // An unregistered manager is enough, because the definitions are checked as they are injected.
    Quests::QuestManager m;
    m.InjectBalance({QuestDef({1, 10, ""}), QuestDef({2, 20, ""})});
    // The two rows have different tasks, 30 and 31; the shared quest id 3 alone makes them
    // duplicates.
    EXPECT_THROW(m.InjectBalance({QuestDef({3, 30, ""}), QuestDef({3, 31, ""})}), Quests::SameIdInQuestDataException);
    // The failed call changed nothing: quests 1 and 2 are still there and no part of the new set
    // was taken over.
    ASSERT_TRUE(m.GetQuestData(1));
    EXPECT_EQ(m.GetQuestData(3), nullptr);
    EXPECT_EQ(m.config().size(), 2u);
}

TEST_F(QuestManagerFlow, TheRecordSurvivesSaveAllAndAReopenedSlotAndADamagedOneIsSetAside) {
    RegisterTasks({TaskDef(10)});
    auto m = RegisterQuests({{1, 10, ""}});
    m->GetAllQuests().at(0)->Show();
    // The steps must keep this order: the state is written to the preferences, committed to the
    // database, and only then is the slot opened again, so the next manager reads what was really
    // stored.
    root->SerializerManager()->SerializeAll();
    auto* db = runtime->FindObjectOfType<StorageTests::DataBaseManager>(true);
    ASSERT_NE(db, nullptr);
    db->CommitDatabase();
    db->ReinitializeDatabase(1);

    // A new manager starts with no state of its own, so the shown flag it reports can only come
    // from the stored record.
    auto again = RegisterQuests({{1, 10, ""}});
    ASSERT_EQ(again->Data()->QuestStates.count(1), 1u);
    EXPECT_TRUE(again->Data()->QuestStates.at(1)->IsShowed());
    EXPECT_TRUE(again->IsQuestInProgress(1));

    // The id is text where a number belongs, so the record cannot be read.
    Store(RecordKey, R"({"QuestStates":{"1":{"Id":"one"}}})");
    auto fresh = RegisterQuests({{1, 10, ""}});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error,
                        "[QuestManager] The stored Game.Import.Quests.QuestManagerState does not read"));
    // The flag was true in the earlier record, so false shows that the manager began with a new
    // state, in which quest 1 starts again.
    EXPECT_FALSE(fresh->Data()->QuestStates.at(1)->IsShowed());
    EXPECT_TRUE(fresh->IsQuestInProgress(1));
}

TEST_F(QuestManagerFlow, TheAdapterAnswersTheRegisteredManagersDefinitions) {
    auto* adapter = Engine::SceneObject::Create("Quests")->AddComponent<Quests::QuestControllerAdapter>();
    // The adapter looks for the manager when asked, not when created: it answers null now, and the
    // same adapter finds the manager registered later.
    EXPECT_EQ(adapter->QuestManager(), nullptr);
    EXPECT_EQ(adapter->GetQuestConfig(1), nullptr);
    RegisterTasks({TaskDef(10)});
    auto m = RegisterQuests({{1, 10, ""}});
    EXPECT_EQ(adapter->QuestManager(), m.get());
    EXPECT_EQ(adapter->GetQuestConfig(1), m->GetQuestData(1));
}

}  // namespace
}  // namespace ImportQuestsTests

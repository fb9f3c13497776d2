// The task layer: task objects handed out once, completion told once, the definitions and their
// duplicate ids, and the task manager's stored record.
#include <gtest/gtest.h>

#include "Game/NewScripts/CoreLogic/Tasks/Data/TaskDataContainer.h"
#include "Game/NewScripts/CoreLogic/Tasks/NoTaskException.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskManagerAdapter.h"
#include "ImportQuestsFixture.h"

namespace ImportQuestsTests {
namespace {

// Follows a task from its definition to a live object and on to the stored record. GetOrCreateTask
// brings the parts together by id: it returns the object already made, or builds one from the
// definition with the saved state or a new one. The fixture tests register managers with the root,
// which supplies the factory and the stored record, while the TaskObjects tests work on bare tasks
// and a bare manager. Registering a second manager after a save plays the part of a restart.
constexpr const char* TaskRecordKey = "_Game.NewScripts.CoreLogic.Tasks.TaskStateData";

class TaskLayer : public ImportQuestsFixture {};

TEST_F(TaskLayer, GetOrCreateTaskHandsOutOneObjectPerIdAndTellsItsCreationOnce) {
    auto manager = RegisterTasks({TaskDef(7), TaskDef(8)});
    ASSERT_TRUE(manager->Factory);
    int created = 0;
    // The listener is added before the first request, since objects are created on demand and not
    // at registration. That is also why Tasks() holds one entry below although two definitions
    // exist.
    manager->Factory->OnTaskCreated.Add([&](const std::shared_ptr<Tasks::GameTask>&) { ++created; });

    auto first = manager->GetOrCreateTask(7);
    auto again = manager->GetOrCreateTask(7);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(first->Id(), 7);
    EXPECT_EQ(first->Data, manager->GetDataById(7));
    EXPECT_EQ(manager->Tasks().size(), 1u);
    EXPECT_EQ(manager->GetDataById(99), nullptr);

    try {
        manager->GetOrCreateTask(99);
        FAIL() << "an id without a definition";
    } catch (const Tasks::NoTaskException& e) {
        EXPECT_STREQ(e.what(), "NO TASK WITH ID 99 FOUND");
    }
    // The refused id raised no creation event: the count is still the 1 from task 7.
    EXPECT_EQ(created, 1);
}

TEST_F(TaskLayer, ASavedStateIsUsedAndANewOneIsNotAddedToTheRecord) {
    // The manager is put together by hand here, because the saved record has to be injected before
    // and after AddModel.
    auto manager = std::make_shared<TestTaskManager>();
    manager->InjectBalance({TaskDef(7, 3), TaskDef(8)});
    auto record = std::make_shared<Tasks::TaskStateData>();
    auto saved = std::make_shared<Tasks::State::TaskState>(7);
    saved->SetCount(2);
    record->State.push_back(saved);
    manager->InjectData(record);
    root->ModelManager()->AddModel(manager);
    // The driver handed the manager the (empty) stored record at registration; give the saved one back.
    manager->InjectData(record);

    EXPECT_EQ(manager->GetOrCreateTask(7)->State()->Count(), 2);
    EXPECT_EQ(manager->GetOrCreateTask(8)->State()->Count(), 0);
    // Task 8 works on a new state of its own, yet the record still lists the saved state of task 7
    // alone.
    EXPECT_EQ(manager->Data()->State.size(), 1u);
}

TEST(TaskObjects, CompleteRaisesOnceAndAfterDisposeNobodyIsTold) {
    auto state = std::make_shared<Tasks::State::TaskState>(3);
    // The definition asks for a count of 2, so the single Advance below reports progress without
    // completing the task.
    TestTask task(TaskDef(3, 2), state);
    int completed = 0, progressed = 0;
    task.OnCompleted.Add([&] { ++completed; });
    task.ProgressChanged.Add([&] { ++progressed; });

    task.Advance();
    EXPECT_EQ(progressed, 1);
    EXPECT_EQ(completed, 0);
    // Complete does not wait for the count to be reached, and the second call finds the task
    // completed and raises nothing.
    task.Complete();
    task.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(state->Status(), TaskStatus::Completed);

    auto other = std::make_shared<Tasks::State::TaskState>(4);
    TestTask disposed(TaskDef(4), other);
    disposed.OnCompleted.Add([&] { ++completed; });
    disposed.Dispose();
    disposed.Complete();
    EXPECT_EQ(other->Status(), TaskStatus::Completed) << "it still completes";
    // The counter is shared with the first task, so staying at 1 means the disposed task added
    // nothing.
    EXPECT_EQ(completed, 1) << "but tells nobody";
}

TEST(TaskObjects, DuplicateDefinitionIdsKeepThePreviousMap) {
    TestTaskManager manager;
    manager.InjectBalance({TaskDef(1, 5), TaskDef(2)});
    // The duplicate is found before the old map is given up: 1 and 2 remain, and 3 is not taken
    // over even once.
    EXPECT_THROW(manager.InjectBalance({TaskDef(3), TaskDef(3)}), std::invalid_argument);
    ASSERT_TRUE(manager.GetDataById(1));
    EXPECT_EQ(manager.GetDataById(1)->Count, 5);
    EXPECT_EQ(manager.GetDataById(3), nullptr);
    // Id 1 has a definition, so this error comes from the absent factory and not from an unknown
    // id.
    EXPECT_THROW(manager.GetOrCreateTask(1), std::logic_error) << "no factory before Initialize";

    // The keyed store: a later row replaces an earlier one; an absent id is a missing-key error.
    Tasks::Data::TaskDataContainer store(
        std::vector<std::shared_ptr<Tasks::Data::TaskData>>{TaskDef(1, 1), TaskDef(1, 9)});
    std::shared_ptr<Tasks::Data::TaskData> found;
    ASSERT_TRUE(store.TryGetTaskData(1, found));
    EXPECT_EQ(found->Count, 9);
    EXPECT_FALSE(store.TryGetTaskData(2, found));
    EXPECT_THROW(store[2], std::out_of_range);
}

TEST_F(TaskLayer, TheRecordSurvivesSaveAllAndADamagedOneIsSetAside) {
    auto manager = RegisterTasks({TaskDef(7)});
    auto state = std::make_shared<Tasks::State::TaskState>(7);
    state->SetStatus(TaskStatus::InProgress);
    state->SetCount(4);
    manager->Data()->State = {state};
    root->SerializerManager()->SerializeAll();
    // The exact text pins member names, their order and the status as a number, InProgress being
    // 1; a change to one of them alters the stored format.
    EXPECT_EQ(Stored(TaskRecordKey), R"({"State":[{"Id":7,"Status":1,"Count":4}]})");

    auto again = RegisterTasks({TaskDef(7)});
    ASSERT_EQ(again->Data()->State.size(), 1u);
    EXPECT_EQ(again->Data()->State[0]->Id(), 7);
    EXPECT_EQ(again->Data()->State[0]->Count(), 4);

    Store(TaskRecordKey, R"({"State":[{"Id":"seven"}]})");
    // An id that is text makes the whole record unreadable. Registration itself then logs the
    // error, starts with an empty record and writes that back, with no SerializeAll call in
    // between.
    auto fresh = RegisterTasks({TaskDef(7)});
    EXPECT_TRUE(fresh->Data()->State.empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error,
                        "[TaskManager] The stored _Game.NewScripts.CoreLogic.Tasks.TaskStateData does not read"));
    EXPECT_EQ(Stored(TaskRecordKey), R"({"State":[]})");
}

TEST_F(TaskLayer, TheAdapterFindsTheRegisteredManagerOrRefuses) {
    auto* adapter = Engine::SceneObject::Create("Tasks")->AddComponent<Tasks::TaskManagerAdapter>();
    EXPECT_EQ(adapter->Target(), nullptr);
    EXPECT_THROW(adapter->GetTaskDataById(7), std::logic_error);
    // The adapter exists before the manager and still finds it, so a target that was null earlier
    // is not held on to.
    auto manager = RegisterTasks({TaskDef(7)});
    EXPECT_EQ(adapter->Target(), manager.get());
    EXPECT_EQ(adapter->GetTaskDataById(7), manager->GetDataById(7));
    EXPECT_EQ(adapter->GetOrCreateTask(7), manager->GetOrCreateTask(7));
}

}  // namespace
}  // namespace ImportQuestsTests

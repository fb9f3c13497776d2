/*
 * Lets a test drive quests by hand: a replaced factory produces tasks whose counter moves only
 * when the test calls Advance. A test describes its tasks with TaskDef and its quests with
 * QuestSpec, registers the tasks before the quests that use them, and then reads the outcome as
 * text lines from Trace or as saved text from Stored. The trace is attached in the fixture's
 * constructor, so messages pushed during registration are caught as well.
 */
#pragma once
// The task layer and the imported quest module over a real slot database and root: a task kind for
// tests (TestTask, built for every definition whose Key is not "none"), the task manager that builds
// it, definition helpers and a trace of what the module pushes on the bus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "CommonCode/Portable/CoreLogic/Common/Data/AbstractTriggerEvent.h"
#include "CommonCode/Portable/CoreLogic/Common/Data/NotificationSetEvent.h"
#include "CommonCode/Portable/CoreLogic/Common/Data/SendRewardEvent.h"
#include "Game/Import/Quests/QuestCompletionChangedEvent.h"
#include "Game/Import/Quests/QuestManager.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskManager.h"

namespace ImportQuestsTests {

namespace Tasks = Game::NewScripts::CoreLogic::Tasks;
namespace Quests = Game::Import::Quests;
using Quests::State::QuestStatus;
using Tasks::State::TaskStatus;

class TestTask : public Tasks::GameTask, public Tasks::Interfaces::ICountable {
public:
    TestTask(std::shared_ptr<Tasks::Data::TaskData> data, std::shared_ptr<Tasks::State::TaskState> state)
        : GameTask(std::move(data), std::move(state)) {}
    // Does no work but counts its calls, so a test can check that a task was initialized exactly
    // once.
    void Init() override { ++inits; }
    // One step of progress; the goal count completes it.
    void Advance() {
        // The new count is stored before the progress notice, so listeners read the new value, and
        // completion follows the notice. With a goal of 3, the first two calls only report
        // progress and the third also completes. Without a definition there is no goal, and the
        // task never completes here.
        _state->SetCount(_state->Count() + 1);
        OnProgressChanged();
        if (Data && _state->Count() >= Data->Count) Complete();
    }
    std::int32_t CurrentCount() const override { return _state->Count(); }
    std::int32_t TargetCount() const override { return Data ? Data->Count : 0; }
    int inits = 0;
};

class TestFactory : public Tasks::TaskFactory {
public:
    using TaskFactory::TaskFactory;

protected:
    std::shared_ptr<Tasks::GameTask> BuildTask(const std::shared_ptr<Tasks::Data::TaskData>& definition,
                                               const std::shared_ptr<Tasks::State::TaskState>& state,
                                               Tasks::Interfaces::ITaskContainer*) override {
        // A null result plays the definition that cannot be built; the quest must then go on
        // without a game task.
        if (definition->Key == "none") return nullptr;
        return std::make_shared<TestTask>(definition, state);
    }
};

class TestTaskManager : public Tasks::TaskManager {
protected:
    // Only the factory type differs. The arguments pass through unchanged, so lookup and state
    // handling remain those of the real manager.
    std::shared_ptr<Tasks::TaskFactory> CreateFactory(
        Tasks::TaskFactory::DataMap data, Architecture::EventManager::EventManager* bus,
        std::weak_ptr<Game::NewScripts::CoreLogic::Statistics::StatisticsManager> statistics,
        std::weak_ptr<Architecture::Core::Controller::ControllersManager> controllers) override {
        return std::make_shared<TestFactory>(std::move(data), bus, std::move(statistics), std::move(controllers));
    }
};

// By default one Advance completes the task and it has no skip price. The icon is derived from the
// id, so TaskDef(10) gives "icon10".
inline std::shared_ptr<Tasks::Data::TaskData> TaskDef(std::int64_t id, std::int32_t count = 1,
                                                      std::int32_t skipPrice = 0, std::string key = "") {
    auto d = std::make_shared<Tasks::Data::TaskData>();
    d->_id = id;
    d->Count = count;
    d->SkipPrice = skipPrice;
    d->Key = std::move(key);
    d->Icon = "icon" + std::to_string(id);
    d->Color = Tasks::Data::GoalColour::Blue;
    return d;
}

// An aggregate filled by position, so the field order is part of its use: {2, 20, "1", false,
// true} is quest 2 on task 20, requiring quest 1, not collected automatically and counted while
// disabled.
struct QuestSpec {
    std::int64_t id;
    std::int64_t taskId;
    std::string required;
    bool autoCollect = false;
    bool alwaysCount = false;
};

// Sets only these five fields. Rewards or experience are put on the returned object before it is
// registered.
inline std::shared_ptr<Quests::Data::QuestData> QuestDef(const QuestSpec& s) {
    auto d = std::make_shared<Quests::Data::QuestData>();
    d->_id = s.id;
    d->TaskId = s.taskId;
    d->_requiredQuestIdsString = s.required;
    d->IsAutoCollect = s.autoCollect;
    d->AlwaysCount = s.alwaysCount;
    return d;
}

// Every message of the module as one text, in push order.
class Trace : public std::enable_shared_from_this<Trace> {
public:
    // The Trace must already be held by a shared_ptr, since shared_from_this throws on an object
    // that is not.
    void Attach(Architecture::EventManager::EventManager& bus) {
        auto self = shared_from_this();
        bus.SubscribeTo(self, &Trace::OnChanged);
        bus.SubscribeTo(self, &Trace::OnReward);
        bus.SubscribeTo(self, &Trace::OnNotification);
        bus.SubscribeTo(self, &Trace::OnTrigger);
        bus.SubscribeTo(self, &Trace::OnSend);
    }
    void OnChanged(Quests::QuestCompletionChangedEvent& e) {
        // The status is used directly as an index, so this event's values for started, completed
        // and collected must be 0, 1 and 2 in that order.
        static const char* names[] = {"Started", "Completed", "Collected"};
        lines.push_back(std::string(names[static_cast<int>(e.Status)]) + " " + std::to_string(e.LongId()));
    }
    void OnReward(Quests::QuestRewardReceivedEvent& e) { lines.push_back("Received " + std::to_string(e.LongId())); }
    void OnNotification(Olm::Brennick::CoreLogic::Common::Data::NotificationSetEvent& e) {
        lines.push_back(e.Type + "=" + std::to_string(e.Value));
    }
    void OnTrigger(Olm::Brennick::CoreLogic::Common::Data::AbstractTriggerEvent& e) {
        lines.push_back(e.TriggerName + ":" + e.TriggerValue);
    }
    void OnSend(Olm::Brennick::CoreLogic::Common::Data::SendRewardEvent& e) {
        // The item is identified by a number: two of item 100 from source "Quest 1" become "Send
        // 100x2 Quest 1".
        lines.push_back("Send " + std::to_string(e.ItemName) + "x" + std::to_string(e.Amount) + " " + e.Source);
    }
    // Hands over the lines and leaves the list empty, so each call returns only what came since
    // the last one. Tests also call it and drop the result to skip start-up messages.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

class ImportQuestsFixture : public StorageTests::StorageFixture {
protected:
    ImportQuestsFixture() : StorageFixture(true) { trace->Attach(*root->EventManager()); }

    // Missing preferences and a missing key both give the same marker text, so a search in the
    // result simply fails to match.
    std::string Stored(const std::string& key) {
        auto prefs = StorageTests::DataBaseManager::DataBasePrefs();
        std::string v;
        return prefs && prefs->TryGetKey(key, v) ? v : std::string("<none>");
    }
    // Plants a saved record as raw text. To have any effect on loading, it must run before the
    // manager that reads the key is registered.
    void Store(const std::string& key, const std::string& text) {
        StorageTests::DataBaseManager::DataBasePrefs()->WriteKey(key, text);
    }

    // A registered, initialized task manager with these definitions.
    std::shared_ptr<TestTaskManager> RegisterTasks(std::vector<std::shared_ptr<Tasks::Data::TaskData>> defs) {
        auto manager = std::make_shared<TestTaskManager>();
        // The definitions go in before the manager joins the models, because joining initializes
        // it.
        manager->InjectBalance(defs);
        root->ModelManager()->AddModel(manager);
        return manager;
    }
    std::shared_ptr<Quests::QuestManager> RegisterQuests(const std::vector<QuestSpec>& specs) {
        std::vector<std::shared_ptr<Quests::Data::QuestData>> rows;
        for (const auto& s : specs) rows.push_back(QuestDef(s));
        return RegisterQuests(rows);
    }
    std::shared_ptr<Quests::QuestManager> RegisterQuests(
        const std::vector<std::shared_ptr<Quests::Data::QuestData>>& rows) {
        auto manager = std::make_shared<Quests::QuestManager>();
        // Joining the models also starts the quests whose requirements are met, so the rows must
        // be in place by then and the task manager must already be registered for the quests to
        // get their tasks.
        manager->InjectBalance(rows);
        root->ModelManager()->AddModel(manager);
        return manager;
    }
    // Works for a disabled quest too, as long as it has a game task. An unknown id throws, so a
    // mistyped number fails the test at once.
    static TestTask& TaskOf(Quests::QuestManager& m, std::int64_t questId) {
        for (const auto& q : m.GetAllQuests())
            if (q->State()->Id() == questId) return dynamic_cast<TestTask&>(*q->GameTask());
        throw std::out_of_range("no quest " + std::to_string(questId));
    }
    // Reads the status from the quest's own state, not through the manager's yes-or-no questions.
    static QuestStatus StatusOf(Quests::QuestManager& m, std::int64_t questId) {
        for (const auto& q : m.GetAllQuests())
            if (q->State()->Id() == questId) return q->State()->Status();
        throw std::out_of_range("no quest " + std::to_string(questId));
    }

    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
};

}  // namespace ImportQuestsTests

// Names the real task manager as the base, so the type registry knows the test class as a kind of
// TaskManager.
ENGINE_TYPE_AS(ImportQuestsTestTaskManager, ImportQuestsTests::TestTaskManager, "Tests.ImportQuests.TestTaskManager")
    .Base<Game::NewScripts::CoreLogic::Tasks::TaskManager>();

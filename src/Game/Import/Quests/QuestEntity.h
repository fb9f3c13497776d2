#pragma once
// One imported quest at run time: its definition, its game task and its saved state (the record held
// in QuestManagerState, so changes are saved with the manager). Made by Create, which runs the
// creation steps:
// 1. a Completed state gets its task at once (initialized, not subscribed), so its goal still shows;
// 2. AlwaysCount or InProgress runs ActivateTasks.
//
// - ActivateTasks: without a task, creates it (container: this), subscribes OnGameTaskComplete and
//   OnGameTaskProgressChanged, then Init(); a task already Completed completes the quest side.
// - A task the factory builds as none (or no factory) is not subscribed or initialized: one error
//   line per quest names the quest and the task id, and the quest keeps its status without a task.
// - OnGameTaskComplete: InProgress becomes Completed, then OnTasksCompleted and OnQuestCompleted(id);
//   OnTaskCompleted is raised last in every case. Progress is told only while InProgress.
// - SetActive: Disabled -> InProgress and ActivateTasks (true); any other status: false, no change.
// - Show: sets the shown flag once, raising OnQuestShowed(id) that first time.
// A task definition that does not exist throws NoTaskException out of Create / SetActive.
#include <cstdint>
#include <memory>

#include "Game/Import/Quests/IQuestEntity.h"
#include "Game/NewScripts/CoreLogic/Tasks/Interfaces/ICountable.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskFactory.h"

namespace Game::Import::Quests {

class QuestEntity final : public IQuestEntity, public std::enable_shared_from_this<QuestEntity> {
public:
    using TaskFactory = Game::NewScripts::CoreLogic::Tasks::TaskFactory;
    using Task = Game::NewScripts::CoreLogic::Tasks::GameTask;

    static std::shared_ptr<QuestEntity> Create(std::shared_ptr<const Quests::Data::QuestData> data,
                                               std::shared_ptr<Quests::State::QuestState> state,
                                               std::shared_ptr<TaskFactory> factory);
    // Use Create (the creation steps need the entity's shared owner).
    QuestEntity(std::shared_ptr<const Quests::Data::QuestData> data, std::shared_ptr<Quests::State::QuestState> state,
                std::shared_ptr<TaskFactory> factory);

    std::shared_ptr<const Quests::Data::QuestData> Data() const override { return _data; }
    std::shared_ptr<Task> GameTask() const override { return _gameTask; }
    std::shared_ptr<Quests::State::IQuestState> State() const override { return _state; }
    std::int32_t SkipPrice() const override;
    bool IsSkippable() const override { return IsCanSkip(); }
    std::int32_t RequiredCount() const override;
    bool IsCountable() const override { return RequiredCount() > 0; }
    Game::NewScripts::CoreLogic::Tasks::Data::GoalColour GoalColour() const override;
    std::string GoalIcon() const override;
    Engine::Event<std::int64_t>& OnQuestCompleted() override { return _onQuestCompleted; }
    Engine::Event<>& OnTaskProgressChanged() override { return _onTaskProgressChanged; }
    Engine::Event<>& OnTasksCompleted() override { return _onTasksCompleted; }
    void Show() override;

    Engine::Event<std::int64_t> OnQuestShowed;
    Engine::Event<> OnTaskCompleted;

    void ActivateTasks();
    void OnGameTaskComplete();
    void OnGameTaskProgressChanged();
    bool SetActive();
    bool IsCanSkip() const;
    [[deprecated("complete the task side through QuestManager::SkipQuest")]] void Skip();
    bool TryGetCountableTask(Game::NewScripts::CoreLogic::Tasks::Interfaces::ICountable*& countable) const;

private:
    const Game::NewScripts::CoreLogic::Tasks::Data::TaskData* TaskDefinition() const;
    // The task of the state from the factory; none (with the one error line) when it builds none.
    std::shared_ptr<Task> MakeTask();

    std::shared_ptr<const Quests::Data::QuestData> _data;
    std::shared_ptr<Task> _gameTask;
    std::shared_ptr<TaskFactory> _factory;
    std::shared_ptr<Quests::State::QuestState> _state;
    Engine::Event<std::int64_t> _onQuestCompleted;
    Engine::Event<> _onTasksCompleted;
    Engine::Event<> _onTaskProgressChanged;
    bool _noTaskReported = false;
};

}  // namespace Game::Import::Quests

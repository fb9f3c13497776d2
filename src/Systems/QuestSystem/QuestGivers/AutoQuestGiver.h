#pragma once
// A giver made from a giver definition: once every trigger matches what the event recorder holds
// (true: recorded, false: not recorded) and its quest is not counted as completed, it adds the
// tracker's quest of its id through the manager. Its trigger map is the definition's own.
#include <map>
#include <memory>
#include <string>

#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/QuestGivers/IQuestGiver.h"
#include "engine/core/Ref.h"

namespace Systems::QuestSystem {
class QuestGameManager;
class QuestTracker;
}  // namespace Systems::QuestSystem

namespace Systems::QuestSystem::QuestGivers {

class AutoQuestGiver : public IQuestGiver {
public:
    using TriggerMap = std::map<std::string, bool>;

    AutoQuestGiver(std::int32_t questId, std::shared_ptr<const TriggerMap> triggers);

    void Construct(std::shared_ptr<Events::EventAggregator> eventAggregator, Engine::Ref<QuestGameManager> gameManager,
                   Engine::Ref<QuestTracker> tracker);

    std::int32_t QuestID() const override { return questId_; }
    void SetQuestID(std::int32_t id) override { questId_ = id; }
    const TriggerMap& Triggers() const;
    void CheckTriggers() override;

private:
    std::int32_t questId_ = 0;
    std::shared_ptr<const TriggerMap> _triggers;
    std::shared_ptr<Events::EventAggregator> _eventAggregator;
    Engine::Ref<QuestGameManager> _gameManager;
    Engine::Ref<QuestTracker> _tracker;
};

}  // namespace Systems::QuestSystem::QuestGivers

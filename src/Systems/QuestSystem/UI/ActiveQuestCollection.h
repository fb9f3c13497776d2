#pragma once
// The manager's active quests, in order (none once the manager is gone).
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/UI/IQuestCollection.h"
#include "engine/core/Ref.h"

namespace Systems::QuestSystem::UI {

class ActiveQuestCollection : public IQuestCollection {
public:
    explicit ActiveQuestCollection(Engine::Ref<QuestGameManager> manager) : _manager(manager) {}
    std::vector<std::shared_ptr<QuestUnit>> GetCollection() const override {
        QuestGameManager* manager = _manager.Get();
        return manager ? manager->ActiveQuests() : std::vector<std::shared_ptr<QuestUnit>>{};
    }

private:
    Engine::Ref<QuestGameManager> _manager;
};

}  // namespace Systems::QuestSystem::UI

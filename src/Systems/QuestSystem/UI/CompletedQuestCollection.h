#pragma once
// The tracker's quest of each completed id, in set order; ids without a quest are left out.
#include "Systems/QuestSystem/QuestTracker.h"
#include "Systems/QuestSystem/UI/IQuestCollection.h"
#include "engine/core/Ref.h"

namespace Systems::QuestSystem::UI {

class CompletedQuestCollection : public IQuestCollection {
public:
    explicit CompletedQuestCollection(Engine::Ref<QuestTracker> tracker) : _tracker(tracker) {}
    std::vector<std::shared_ptr<QuestUnit>> GetCollection() const override {
        std::vector<std::shared_ptr<QuestUnit>> out;
        if (QuestTracker* tracker = _tracker.Get())
            for (int id : tracker->CompletedQuests())
                if (auto quest = tracker->GetQuest(id)) out.push_back(quest);
        return out;
    }

private:
    Engine::Ref<QuestTracker> _tracker;
};

}  // namespace Systems::QuestSystem::UI

#pragma once
// Saves the quest system under "QUEST_OBSERVER" (the completed set, the active quests then the
// completed ones not yet listed, each quest's state) and restores it; loads at creation, like the
// recorder's observer. A stored text of the wrong shape is logged and not applied: the quests keep
// their configured start.
#include <memory>
#include <optional>
#include <string>

#include "Systems/QuestSystem/Observers/SaveObs/AbstractObserver.h"
#include "Systems/QuestSystem/Observers/SaveObs/QuestSnapshot.h"
#include "engine/core/Ref.h"

namespace Systems::QuestSystem {
class QuestGameManager;
class QuestTracker;
}  // namespace Systems::QuestSystem

namespace Systems::QuestSystem::Observers::SaveObs {

class QuestObserver : public AbstractObserver {
public:
    static inline const std::string KEY = "QUEST_OBSERVER";

    void Construct(Engine::Ref<QuestTracker> tracker, Engine::Ref<QuestGameManager> questManager);

    const std::string& SAVE_KEY() const override { return KEY; }
    void OnSaveHandler(int slot) override;
    void OnLoadHandler(int slot) override;
    // Per record (by ID): AdditionalData, the conditions' AdditionalData by position, the stored
    // state, then AddQuest unless RewardApplied; then the completed ids.
    void ApplySnapshot() override;

    QuestSnapshot MakeSnapshot() const;

private:
    Engine::Ref<QuestTracker> _tracker;
    Engine::Ref<QuestGameManager> _questManager;
    std::optional<QuestSnapshot> _snapshot;
};

}  // namespace Systems::QuestSystem::Observers::SaveObs

#pragma once
// The active quests: adding, removing, completing and rewarding, one observer object per condition
// of each active quest (children of the manager's object, named "!QuestObserver<id><action><index>"),
// and the class-wide events the journal listens to. On every state change of an active quest the
// manager completes it once all its conditions hold "c_complete", then raises OnQuestUpdate; a
// completing change therefore raises, in order: the nested OnQuestUpdate (for the Complete change),
// OnQuestComplete, then the outer OnQuestUpdate.
#include <memory>
#include <vector>

#include "Systems/QuestSystem/Observers/ObserverFactory.h"
#include "Systems/QuestSystem/QuestUnit.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Engine {
class Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace Systems::QuestSystem {

class QuestGameManager : public Engine::Component {
public:
    using QuestPtr = std::shared_ptr<QuestUnit>;

    static inline Engine::Event<> OnValuesChanged;
    static inline Engine::Event<const QuestPtr&> OnQuestAdded;
    static inline Engine::Event<const QuestPtr&> OnQuestRemoved;
    static inline Engine::Event<const QuestPtr&> OnQuestComplete;
    static inline Engine::Event<const QuestPtr&> OnQuestUpdate;
    static void RaiseValuesChanged() { OnValuesChanged.Raise(); }

    void Construct(std::shared_ptr<Observers::ObserverFactory> observerFactory);

    void OnCreate() override;
    void OnDestroyed() override;

    const std::vector<QuestPtr>& ActiveQuests() const { return _activeQuests; }

    bool AddQuest(const QuestPtr& quest);
    bool RemoveQuest(const QuestPtr& quest);
    bool CompleteQuest(const QuestPtr& quest);
    // Grants a Complete quest's rewards in list order, skipping those already applied, then sets it
    // RewardApplied. A reward that throws is logged; the quest stays Complete (false).
    bool ApplyReward(const QuestPtr& quest);
    // The active quest of that id, or none (logged).
    QuestPtr GetQuest(int id) const;
    bool QuestOnTrack(const QuestPtr& quest) const;
    void CreateQuestObservers();
    void Load();
    void Save() {}

private:
    void CreateQuestObserver(const QuestPtr& quest);
    void RefreshSubscriptions();
    void OnQuestUpdatedHandler(const QuestPtr& quest);
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);

    std::shared_ptr<Observers::ObserverFactory> _observerFactory;
    std::vector<QuestPtr> _activeQuests;
    Engine::EventToken sceneLoaded_;
};

}  // namespace Systems::QuestSystem

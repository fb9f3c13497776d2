#pragma once
// Developer commands over the quest system, run by hand (the developer panel calls them).
#include <memory>

#include "Systems/QuestSystem/EventAggregatorSignal.h"
#include "Systems/QuestSystem/PlayerSignal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/inject/Container.h"

namespace Systems::QuestSystem {

class QuestGameManager;

class QUEST_UTIL : public Engine::Component, public Engine::Inject::IInjectable {
public:
    void InjectFrom(Engine::Inject::Container& container) override { container.Inject(*this); }
    void Construct(std::shared_ptr<EventAggregatorSignal> signal, std::shared_ptr<PlayerSignal> playerSignal,
                   Engine::Ref<QuestGameManager> gameManager);

    // Loads "questTest" additively (a warning when no such scene is registered).
    void LoadSc();
    // Log a sample quest document and a sample givers document as indented JSON.
    void GenerateQuestConfig();
    void GenerateQuestGivers();
    void PushGetLevelEvent();
    void PushEatEvent();
    void PushPlaceEvent();
    // Rewards every active quest that is Complete.
    void ApplyRewards();

private:
    std::shared_ptr<EventAggregatorSignal> _signal;
    std::shared_ptr<PlayerSignal> _playerSignal;
    Engine::Ref<QuestGameManager> _qGameManager;
};

}  // namespace Systems::QuestSystem

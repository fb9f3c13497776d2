#pragma once
// Counters of what the player made, for goals to read: finished crafts per item and assemblies per
// construction name. A plain model persisting StatisticManagerState. Nothing in the game creates it: a
// caller registers it with the model registry, which hands it its stored record and initializes it.
//
// - Initialize(): subscribes OnItemCollected to CraftCompleteEvent and OnItemRepaired to
//   AssembleController::ConstructionAssembled on the root's bus (never undone).
// - OnItemCollected: one finished craft counts 1 under its first result's id, whatever it gave.
// - OnItemRepaired: +1 under the construction's item name.
// - TryRegisterRepairedItem(name): a missing name is added with 0; a count of 0 becomes 1.
// Every change saves the record at once (Model::Serialize, which never throws: it runs inside bus
// deliveries).
//
// The class declares CoreExecutionPriorityAttribute(1); the attribute fails when built, so the
// registration records only the priority (CoreExecutionPriority) and never builds it.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"
#include "Game/Core/CraftSystem/Events/CraftCompleteEvent.h"
#include "Game/NewScripts/CoreLogic/Statistics/StatisticManagerState.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Game::NewScripts::CoreLogic::Statistics {

class StatisticsManager : public Architecture::Core::Model::Model,
                          public Architecture::State::Providers::IDataHandler<StatisticManagerState> {
public:
    static constexpr int CoreExecutionPriority = 1;

    void Inject(Architecture::Core::AbstractArchitectureManager& core) override;
    void Initialize() override;

    std::int32_t ItemCraftedCount(std::uint32_t itemId) const;
    std::int32_t ItemRepairedCount(const std::string& name) const;
    void TryRegisterRepairedItem(const std::string& name);

    std::shared_ptr<StatisticManagerState> Data(
        Architecture::State::Providers::DataTag<StatisticManagerState> = {}) const override {
        return _state;
    }
    // A none record is refused (the counters stay).
    void InjectData(std::shared_ptr<StatisticManagerState> data) override;
    void StateUpdated() override {}

    void OnItemCollected(Game::Craft::CraftCompleteEvent& e);
    void OnItemRepaired(Game::BuildSystem::ConstructionAssemble::AssembleController::ConstructionAssembled& e);

private:
    // The bus of the root whose registry holds this model (the model goes with that registry).
    Architecture::EventManager::EventManager* _eventManager = nullptr;
    std::map<std::type_index, std::any> _writers;
    std::shared_ptr<StatisticManagerState> _state = std::make_shared<StatisticManagerState>();
};

}  // namespace Game::NewScripts::CoreLogic::Statistics

ENGINE_TYPE_AS(StatisticsStatisticsManager, Game::NewScripts::CoreLogic::Statistics::StatisticsManager,
               "_Game.NewScripts.CoreLogic.Statistics.StatisticsManager")
    .Base<Architecture::Core::Model::Model>();

/*
 * Turns craft and assembly events into persisted counters. Inject fetches the bus and Initialize
 * subscribes to it, so Inject has to run first; from then on each counted event raises one entry
 * of _state and saves the record. Queries read the record injected last, or the empty one made
 * with the model.
 */
#include "Game/NewScripts/CoreLogic/Statistics/StatisticsManager.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "engine/log/Debug.h"

namespace Game::NewScripts::CoreLogic::Statistics {

void StatisticsManager::Inject(Architecture::Core::AbstractArchitectureManager& core) {
    Model::Inject(core);
    _eventManager = core.EventManager();
}

void StatisticsManager::Initialize() {
    Model::Initialize();
    if (!_eventManager) {
        Engine::Debug::LogWarning("[StatisticsManager] No event bus: nothing is counted");
        return;
    }
    // The model must already be owned by a shared_ptr here, otherwise shared_from_this throws
    // std::bad_weak_ptr.
    auto self = std::static_pointer_cast<StatisticsManager>(shared_from_this());
    _eventManager->SubscribeTo(self, &StatisticsManager::OnItemCollected);
    _eventManager->SubscribeTo(self, &StatisticsManager::OnItemRepaired);
}

std::int32_t StatisticsManager::ItemCraftedCount(std::uint32_t itemId) const {
    // The map has 64-bit signed keys, so an unsigned id such as 4000000000 keeps its value when
    // widened.
    const auto it = _state->CollectedItems.find(static_cast<std::int64_t>(itemId));
    return it == _state->CollectedItems.end() ? 0 : it->second;
}

std::int32_t StatisticsManager::ItemRepairedCount(const std::string& name) const {
    const auto it = _state->RepairedItems.find(name);
    return it == _state->RepairedItems.end() ? 0 : it->second;
}

void StatisticsManager::TryRegisterRepairedItem(const std::string& name) {
    // operator[] adds a missing name with 0, which the next line lifts to 1; a count of 4 stays 4.
    std::int32_t& count = _state->RepairedItems[name];
    if (count == 0) count = 1;
    Serialize();
}

void StatisticsManager::InjectData(std::shared_ptr<StatisticManagerState> data) {
    if (!data) {
        Engine::Debug::LogWarning("[StatisticsManager] No record handed in: the counters stay");
        return;
    }
    _state = std::move(data);
}

void StatisticsManager::OnItemCollected(Game::Craft::CraftCompleteEvent& e) {
    ++_state->CollectedItems[static_cast<std::int64_t>(e.ItemId())];
    Serialize();
}

void StatisticsManager::OnItemRepaired(
    Game::BuildSystem::ConstructionAssemble::AssembleController::ConstructionAssembled& e) {
    const auto name = Game::Constants::BalanceConverter::ToName(e.ItemId);
    if (!name) return;  // ToName logged the unknown id; nothing to count it under
    ++_state->RepairedItems[*name];
    Serialize();
}

}  // namespace Game::NewScripts::CoreLogic::Statistics

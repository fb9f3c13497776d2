#pragma once
// A creature's behaviour row, read by every creature module that needs it. Read-only (shared).
#include <memory>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class AIBalanceComponent : public Patterns::ECS::AbstractComponent {
public:
    using Record = std::shared_ptr<Game::Environment::SmartAI::AIBehaviourBalance>;

    const Record& BehaviourBalance() const { return _behaviourBalance; }
    void SetBehaviourBalance(Record value) { _behaviourBalance = std::move(value); }

private:
    Record _behaviourBalance;
};

ENGINE_TYPE(AIBalanceComponent, "Game.Core.Development.Components.AIBalanceComponent")
    .Base<Patterns::ECS::AbstractComponent>();

}  // namespace Game::Core::Development::Components

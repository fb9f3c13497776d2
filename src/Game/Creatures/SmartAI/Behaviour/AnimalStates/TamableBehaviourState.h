#pragma once
// The tamable phase: while 0 < health < the tame module's TameHealth and the creature is not tamed
// (it needs a damage receiver and a tame module), its sub-states run.
#include "Game/Creatures/SmartAI/Behaviour/PeaceBehaviourParent.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class TamableBehaviourState : public Game::Environment::SmartAI::Behaviour::PeaceBehaviourParent {
public:
    ENGINE_SETTINGS_ASSET(TamableBehaviourState)
    using PeaceBehaviourParent::PeaceBehaviourParent;

    bool IsActive() override;
    bool IsEnded() override { return !IsActive(); }
};

ENGINE_TYPE(TamableBehaviourState, "Game.Environment.SmartAI.Behaviour.AnimalStates.TamableBehaviourState")
    .Base<Game::Environment::SmartAI::Behaviour::PeaceBehaviourParent>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates

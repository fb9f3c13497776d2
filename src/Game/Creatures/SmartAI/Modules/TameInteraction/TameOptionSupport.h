#pragma once
// Look-ups the pet options share: the root of the creature's tree and its first direct sub-state of a kind.
#include <memory>

#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"

namespace Game::Environment::SmartAI::Modules {
class SmartAITame;
}

namespace Game::Environment::SmartAI::Modules::TameInteraction {

// The root through the creature's behaviour component, looked up now; none without one.
Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour* BehaviourRootOf(SmartAITame* tame);

// `kept` while it lives; otherwise, only while the creature is tamed, the root looked up and kept.
Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour* KeptBehaviourRoot(
    SmartAITame* tame, std::weak_ptr<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour>& kept);

// The first direct sub-state of `root` that is a S; none when there is none.
template <class S>
std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule> FirstDirectState(
    Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule& root) {
    for (const auto& state : root.Modules())
        if (std::dynamic_pointer_cast<S>(state)) return state;
    return nullptr;
}

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

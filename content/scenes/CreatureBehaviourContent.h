#pragma once
// The behaviour template "CreatureBehaviour": one tree for every creature kind. The root's states,
// lowest priority first:
//   "Calm" (peaceful: idle, patrol, evade), "Target" (weaker: escape; stronger: pursue, stalking,
//   minimal distance, taunt, block with a 2 s timer, attack), hit reaction, stay, "Tamable" (idle),
//   ridden, die.
// docs/creatures.md draws it and says why each state sits where it does.
#include <memory>

#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"

namespace Content::Scenes {

class CreatureBehaviourContent {
public:
    static constexpr float BlockSeconds = 2.0f;

    // A new template tree named `name`.
    static std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour> Build(const char* name);
};

}  // namespace Content::Scenes

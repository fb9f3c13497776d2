/*
 * Assembles a creature behaviour tree out of nested calls to one helper. Each call makes a named
 * node, hangs the given children under it and returns it, so the result can be passed straight on
 * as a child of the next node. The tree therefore grows from the leaves to the root. Only the
 * block state is made beforehand, because it needs a field set that the helper does not know
 * about.
 */
#include "CreatureBehaviourContent.h"

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/TimerCondition.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/DieBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/EscapeBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/EvadeBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/HitReactionState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/IdleBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/PatrolBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/StayBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/TamableBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/PeaceBehaviourParent.h"
#include "Game/Creatures/SmartAI/Behaviour/RidedBehaviour.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/AttackBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/BlockBehaviour.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/MinimalDistanceBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/PursueBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/StalkingBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/StrongerCondition.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/TargetFoundBehaviourParent.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/TauntBehaviour.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/WeakerCondition.h"

namespace Content::Scenes {

namespace {

using Module = Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule;
namespace Behaviour = Game::Environment::SmartAI::Behaviour;
namespace Animal = Game::Environment::SmartAI::Behaviour::AnimalStates;
namespace Combat = Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat;

// Makes a node of type S and adds the children in the order of the list. The default empty list
// gives a leaf. The loop is compiled for every S, so even a leaf type must have AddModule and a
// constructor that takes the name.
template <class S>
std::shared_ptr<S> State(const char* name, std::initializer_list<std::shared_ptr<Module>> states = {}) {
    auto state = std::make_shared<S>(name);
    for (const auto& sub : states) state->AddModule(sub);
    return state;
}

}  // namespace

// Each call makes new nodes throughout, so two trees built here share no state. The name goes to
// the root alone; the names of the inner states are fixed, and the creature summary prints those
// of the root's direct children.
std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour> CreatureBehaviourContent::Build(
    const char* name) {
    auto block = State<Combat::BlockBehaviour>("Block");
    // Set before the block joins the tree below. The tree holds the same shared object, not a
    // copy.
    block->TimerCondition =
        std::make_shared<Patterns::Modularity::ScriptableModularSystem::TimerCondition>(BlockSeconds);
    // The position in the list is the priority, lowest first, so moving an entry changes which
    // state wins: "Die" stands last to outrank the rest. "Idle" appears twice, under "Calm" and
    // under "Tamable", as two separate objects, because a change to one must not reach the other.
    auto root = State<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour>(
        name,
        {
            State<Behaviour::PeaceBehaviourParent>(
                "Calm", {State<Animal::IdleBehaviourState>("Idle"), State<Animal::PatrolBehaviourState>("Patrol"),
                         State<Animal::EvadeBehaviourState>("Evade")}),
            State<Combat::TargetFoundBehaviourParent>(
                "Target",
                {State<Combat::WeakerCondition>("Weaker", {State<Animal::EscapeBehaviourState>("Escape")}),
                 State<Combat::StrongerCondition>(
                     "Stronger",
                     {State<Combat::PursueBehaviourState>("Pursue"), State<Combat::StalkingBehaviourState>("Stalking"),
                      State<Combat::MinimalDistanceBehaviourState>("MinimalDistance"),
                      State<Combat::TauntBehaviour>("Taunt"), block, State<Combat::AttackBehaviourState>("Attack")})}),
            State<Animal::HitReactionState>("HitReaction"),
            State<Animal::StayBehaviourState>("Stay"),
            State<Animal::TamableBehaviourState>("Tamable", {State<Animal::IdleBehaviourState>("Idle")}),
            State<Behaviour::RidedBehaviour>("Rided"),
            State<Animal::DieBehaviourState>("Die"),
        });
    return root;
}

}  // namespace Content::Scenes

/*
 * Sets up the root of one creature's behaviour tree and feeds combat events into it. Initialize
 * binds the tree to its entity, subscribes to hits and blocks, then fills the property list that
 * the states read through this root. After that a hit goes straight to the hit reaction state as a
 * time, while a block becomes a flag that conditions can test.
 */
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"

#include <string>
#include <utility>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/EventProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/FloatProperty.h"
#include "CommonCode/Portable/StateMachine/PriorityStateSelector.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/CombatSystem/IBlockModule.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/HitReactionState.h"
#include "engine/time/Time.h"

namespace Patterns::Modularity::ScriptableModularSystem {

// The result is null when the clone is missing or is not a SmartAIBehaviour, so callers must check
// it.
std::shared_ptr<SmartAIBehaviour> SmartAIBehaviour::CreateInstance(const std::string& name) const {
    auto instance = std::dynamic_pointer_cast<SmartAIBehaviour>(Clone());
    if (instance) instance->SetName(name);
    return instance;
}

void SmartAIBehaviour::Initialize(GameEntity* entity) {
    // Must come first: DamageReceiver() below looks the module up through the entity that this
    // step stores.
    SmartAIBehaviourModule::Initialize(entity);
    initialized_ = true;

    if (Game::CombatSystem::DamageReceiver* receiver = DamageReceiver()) {
        // The lambdas capture this, so they are tied to the life token, which goes away with the
        // root. The token is made fresh in each copy, so a clone does not share the template's.
        receiver->OnDamageReceived.Add(life_.token, [this](const Game::DataBase::Classes::AttackData& attack,
                                                           Engine::Transform*) { OnHit(attack.AttackLock); });
        receiver->Block().OnBlock().Add(life_.token,
                                        [this](const Game::DataBase::Classes::AttackData&) { OnBlocked(); });
    }

    properties = std::make_shared<PropertyList>();
    const auto row = behaviourBalance();
    // The keys must match the names the condition methods ask for letter by letter,
    // "HealthTreshold" included; a mismatch would read as 0. The row is read once here, so later
    // changes to it do not reach the list.
    const std::pair<const char*, float> values[] = {
        {"HealthTreshold", row ? row->HealthThreshold() : 0.0f},
        {"TauntChanceOnTargetBlock", row ? row->TauntChanceOnTargetBlock() : 0.0f},
        {"TauntChanceOnTargetHit", row ? row->TauntChanceOnTargetHit() : 0.0f},
        {"BlockChanceOnDamageBlock", row ? row->BlockChanceOnDamageBlocked() : 0.0f},
        {"BlockChanceOnDamageReceived", row ? row->BlockChanceOnDamageReceived() : 0.0f},
    };
    for (const auto& [name, value] : values)
        if (auto property = properties->GetProperty<FloatProperty>(name)) property->SetValue(value);

    InitializeSelector(std::make_shared<::Portable::StateMachine::PriorityStateSelector<SmartAIBehaviourModule>>());
}

// A hit at time 12 with a lock of 0.5 sets 12.5. Each hit overwrites the time, so a later hit with
// a short lock can bring it forward.
void SmartAIBehaviour::OnHit(float attackLock) {
    using Game::Environment::SmartAI::Behaviour::AnimalStates::HitReactionState;
    if (auto reaction = FirstOrDefault<HitReactionState>())
        reaction->HitReactionTime = Engine::Time::GameTime() + attackLock;
}

void SmartAIBehaviour::OnBlocked() {
    // The listeners are attached before Initialize builds the list, so a list is made here if none
    // exists yet.
    if (!properties) properties = std::make_shared<PropertyList>();
    if (auto flag = properties->GetProperty<EventProperty>("OnDamageBlock")) flag->SetValue(true);
}

}  // namespace Patterns::Modularity::ScriptableModularSystem

#pragma once
// A creature's behaviour machine, the root of its state tree; the behaviour component holds it.
//
// The game scene's creature system holds one named template; every creature gets its own copy
// (`CreateInstance`: the settings, not bound, not initialized).
//
// Initialize(entity), before the creature has any module (it needs none):
//   1. the base step: the entity kept, every condition and sub-state replaced by a per-creature copy
//      (an empty slot logs "Null Module " + the machine's name);
//   2. the hit listener on the receiver's `OnDamageReceived`: the root's first direct
//      `HitReactionState` gets `HitReactionTime` = now + the hit's `AttackLock` (no such state: the
//      hit has no effect here); the block listener on the block module's `OnBlock` raises
//      "OnDamageBlock" (one entry, however many blocks);
//   3. a new property list: "HealthTreshold", "TauntChanceOnTargetBlock", "TauntChanceOnTargetHit",
//      "BlockChanceOnDamageBlock", "BlockChanceOnDamageReceived" from the row (0 without one);
//   4. one priority selector for the whole tree.
// Invoke(), once a frame while the creature's object is active: selection among the root's states,
// its own actions, the current state's update, then every flag of the list cleared. Nothing writes
// "Random" or raises "OnTargetBlock", "OnTargetHit", "OnDamageReceived": they read 0 and false.
// Listeners are bound to this root's life: a root that is gone is never called.
#include <memory>
#include <string>

#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class SmartAIBehaviour : public SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(SmartAIBehaviour)

    SmartAIBehaviour() = default;
    explicit SmartAIBehaviour(std::string name) : SmartAIBehaviourModule(std::move(name)) {}

    // A creature's own machine copied from this one, named `name`; none (logged) when the class
    // cannot be copied.
    std::shared_ptr<SmartAIBehaviour> CreateInstance(const std::string& name) const;

    // The creature system's entry.
    virtual void Initialize(Patterns::ECS::GameEntity& entity) { Initialize(&entity); }
    void Initialize(GameEntity* entity) override;

    bool IsInitialized() const { return initialized_; }

private:
    void OnHit(float attackLock);
    void OnBlocked();

    bool initialized_ = false;
};

ENGINE_TYPE(SmartAIBehaviour, "Patterns.Modularity.ScriptableModularSystem.SmartAIBehaviour")
    .Base<SmartAIBehaviourModule>();

}  // namespace Patterns::Modularity::ScriptableModularSystem

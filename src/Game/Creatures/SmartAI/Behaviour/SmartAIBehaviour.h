#pragma once
// A creature's behaviour machine (the root of its state tree); the behaviour component holds it.
//
// Initialize(entity): binds the behaviour to the creature's entity (held through a handle: it reads
// empty once the entity is gone) and fills its property list from the creature's behaviour row:
// "HealthTreshold", "TauntChanceOnTargetBlock", "TauntChanceOnTargetHit",
// "BlockChanceOnDamageBlocked", "BlockChanceOnDamageReceived" (0 without a row). The creature AI adds
// the states, their selector and the damage and block listeners.
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/PropertyList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {
class GameEntity;
}

namespace Patterns::Modularity::ScriptableModularSystem {

class SmartAIBehaviour {
public:
    virtual ~SmartAIBehaviour() = default;

    virtual void Initialize(Patterns::ECS::GameEntity& entity);

    Patterns::ECS::GameEntity* Entity() const;
    const std::shared_ptr<PropertyList>& Properties() const { return properties_; }
    bool IsInitialized() const { return initialized_; }

private:
    Engine::Ref<Engine::Component> entity_;  // the GameEntity
    std::shared_ptr<PropertyList> properties_ = std::make_shared<PropertyList>();
    bool initialized_ = false;
};

ENGINE_TYPE(SmartAIBehaviour, "Patterns.Modularity.ScriptableModularSystem.SmartAIBehaviour");

}  // namespace Patterns::Modularity::ScriptableModularSystem

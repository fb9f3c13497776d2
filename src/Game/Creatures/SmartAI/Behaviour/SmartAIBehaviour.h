#pragma once
// A creature's behaviour machine (the root of its state tree); the behaviour component holds it.
//
// The game scene's creature system holds one named template; every creature gets its own copy
// (`CreateInstance`: the settings and a property list of its own, not bound, not initialized).
//
// Initialize(entity): binds the behaviour to the creature's entity (held through a handle: it reads
// empty once the entity is gone) and fills its property list from the creature's behaviour row:
// "HealthTreshold", "TauntChanceOnTargetBlock", "TauntChanceOnTargetHit",
// "BlockChanceOnDamageBlocked", "BlockChanceOnDamageReceived" (0 without a row). It runs before the
// creature has any module: it needs none.
// Invoke(): one step of the creature's behaviour, once a frame while the creature's object is active.
// This root has no states yet: the step does nothing.
#include <memory>
#include <string>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/PropertyList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/SettingsAsset.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {
class GameEntity;
}

namespace Patterns::Modularity::ScriptableModularSystem {

class SmartAIBehaviour : public Engine::SettingsAsset {
public:
    ENGINE_SETTINGS_ASSET(SmartAIBehaviour)

    SmartAIBehaviour() = default;
    explicit SmartAIBehaviour(std::string name) : SettingsAsset(std::move(name)) {}
    // A copy is a new machine: its own property list, no entity, not initialized.
    SmartAIBehaviour(const SmartAIBehaviour& other);

    // A creature's own machine copied from this one, named `name`; none (logged) when the class
    // cannot be copied.
    std::shared_ptr<SmartAIBehaviour> CreateInstance(const std::string& name) const;

    virtual void Initialize(Patterns::ECS::GameEntity& entity);
    virtual void Invoke() {}

    Patterns::ECS::GameEntity* Entity() const;
    const std::shared_ptr<PropertyList>& Properties() const { return properties_; }
    bool IsInitialized() const { return initialized_; }

private:
    Engine::Ref<Engine::Component> entity_;  // the GameEntity
    std::shared_ptr<PropertyList> properties_ = std::make_shared<PropertyList>();
    bool initialized_ = false;
};

ENGINE_TYPE(SmartAIBehaviour, "Patterns.Modularity.ScriptableModularSystem.SmartAIBehaviour")
    .Base<Engine::SettingsAsset>();

}  // namespace Patterns::Modularity::ScriptableModularSystem

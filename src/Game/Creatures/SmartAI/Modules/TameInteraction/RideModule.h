#pragma once
// Riding a pet: its options and the seat (`RideRoot`) and rider. Bound to the creature's tame
// module; nothing rides yet, so a pet is always rideable.
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class RideModule
    : public Patterns::Modularity::LogicComponentManager<Game::Interaction::InteractableModule, SmartAITame> {
public:
    // No rider.
    bool IsRideable() const { return !_rider; }

    void Initialize(Engine::Component* owner) override {
        LogicComponentManager::Initialize(SmartAITame::OptionOwner(*this, owner));
    }

    Engine::Ref<Engine::Transform> RideRoot;  // scene data

protected:
    Engine::Ref<Engine::Transform> _rider;
};

ENGINE_TYPE(RideModule, "Game.Environment.SmartAI.Modules.TameInteraction.RideModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

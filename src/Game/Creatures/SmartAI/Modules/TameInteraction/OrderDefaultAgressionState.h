#pragma once
// The "Order: Default" option of a tame module (0.0 s): offered while the pet's root is found, the
// pet alive and tamed and its aggression delta above 0; a use sets the delta to 0.
#include <memory>
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class OrderDefaultAgressionState : public Game::Interaction::InteractionObject<SmartAITame> {
public:
    std::string MenuName() override { return "Order: Default"; }
    float InteractTime() override { return 0.0f; }
    bool IsActive() override;
    void Use() override;
    void Initialize(Engine::Component* owner) override {
        InteractionObject::Initialize(SmartAITame::OptionOwner(*this, owner));
    }

    // The root of the pet's tree: looked up only while the pet is tamed, kept once found.
    Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour* Behaviour();

private:
    std::weak_ptr<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour> _behaviour;
};

ENGINE_TYPE(OrderDefaultAgressionState, "Game.Environment.SmartAI.Modules.TameInteraction.OrderDefaultAgressionState")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

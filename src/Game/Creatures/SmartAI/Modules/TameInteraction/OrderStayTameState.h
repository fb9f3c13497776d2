#pragma once
// The "Order: Stay" option of a tame module (0.0 s): never offered; a use changes the root of the
// pet's tree (looked up at every use) to its first direct stay state, or to none.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class OrderStayTameState : public Game::Interaction::InteractionObject<SmartAITame> {
public:
    std::string MenuName() override { return "Order: Stay"; }
    float InteractTime() override { return 0.0f; }
    bool IsActive() override;
    void Use() override;
    void Initialize(Engine::Component* owner) override {
        InteractionObject::Initialize(SmartAITame::OptionOwner(*this, owner));
    }
};

ENGINE_TYPE(OrderStayTameState, "Game.Environment.SmartAI.Modules.TameInteraction.OrderStayTameState")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

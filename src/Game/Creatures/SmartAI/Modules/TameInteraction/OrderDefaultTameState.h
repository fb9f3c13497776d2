/*
 * Binds a menu option to a tame module; its answers are constants, so it keeps no state of its own
 * and the binding is the only step that depends on its surroundings.
 */
#pragma once
// The "Order: Follow" option of a tame module (0.0 s). Offered nowhere yet: it stays inactive.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class OrderDefaultTameState : public Game::Interaction::InteractionObject<SmartAITame> {
public:
    std::string MenuName() override { return "Order: Follow"; }
    float InteractTime() override { return 0.0f; }
    bool IsActive() override { return false; }
    void Use() override {}
    // The offered owner is swapped for the tame module before the base class binds, since
    // `Entity()` is typed as `SmartAITame`.
    void Initialize(Engine::Component* owner) override {
        InteractionObject::Initialize(SmartAITame::OptionOwner(*this, owner));
    }
};

ENGINE_TYPE(OrderDefaultTameState, "Game.Environment.SmartAI.Modules.TameInteraction.OrderDefaultTameState")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

#pragma once
// The "Tame" option of a tame module (0.1 s): offered while the creature is tamable; its use opens
// the item-transfer panel with the tame module as the receiver (the feed handed over tames it).
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class TameInteractionState : public Game::Interaction::InteractionObject<SmartAITame> {
public:
    std::string MenuName() override { return "Tame"; }
    float InteractTime() override { return 0.1f; }
    bool IsActive() override;
    void Use() override;
    void Initialize(Engine::Component* owner) override {
        InteractionObject::Initialize(SmartAITame::OptionOwner(*this, owner));
    }
};

ENGINE_TYPE(TameInteractionState, "Game.Environment.SmartAI.Modules.TameInteraction.TameInteractionState")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

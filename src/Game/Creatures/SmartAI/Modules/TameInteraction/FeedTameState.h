#pragma once
// The "Feed" option of a tame module (0.0 s): offered while the pet is tamed, alive and either its
// health is below 30 % of its range or its hunger below 80 % of its maximum. A use adds 40 health
// (clamped by the range) and 500 hunger (not capped), then pushes `TameFedEvent`; no item is used.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class FeedTameState : public Game::Interaction::InteractionObject<SmartAITame> {
public:
    std::string MenuName() override { return "Feed"; }
    float InteractTime() override { return 0.0f; }
    bool IsActive() override;
    void Use() override;
    void Initialize(Engine::Component* owner) override {
        InteractionObject::Initialize(SmartAITame::OptionOwner(*this, owner));
    }
};

ENGINE_TYPE(FeedTameState, "Game.Environment.SmartAI.Modules.TameInteraction.FeedTameState")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

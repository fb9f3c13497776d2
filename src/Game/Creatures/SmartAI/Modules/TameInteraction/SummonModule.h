#pragma once
// The "Take" option of a tame module (0.3 s). Offered nowhere yet: it stays inactive.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class SummonModule : public Game::Interaction::InteractionObject<SmartAITame> {
public:
    std::string MenuName() override { return "Take"; }
    float InteractTime() override { return 0.3f; }
    bool IsActive() override { return false; }
    void Use() override {}
    void Initialize(Engine::Component* owner) override {
        InteractionObject::Initialize(SmartAITame::OptionOwner(*this, owner));
    }
};

ENGINE_TYPE(SummonModule, "Game.Environment.SmartAI.Modules.TameInteraction.SummonModule")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

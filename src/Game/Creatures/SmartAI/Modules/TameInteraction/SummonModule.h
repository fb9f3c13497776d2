#pragma once
// The "Take" option of a tame module (0.3 s): offered while the pet is tamed, alive and not ridden (a
// ride module with a seat must be rideable). A use turns the pet into its item: the tip "No space in
// inventory." when no slot is free; the error "Null Balance" without an `Animal` record of the pet's
// balance id; otherwise the item (the record's name, one, durability = health truncated) is added and,
// only when the inventory took it, every module but the id is removed (their rows go) and the pet's
// object destroyed. An item the inventory hands back leaves the pet standing, with an error.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class SummonModule : public Game::Interaction::InteractionObject<SmartAITame> {
public:
    std::string MenuName() override { return "Take"; }
    float InteractTime() override { return 0.3f; }
    static constexpr const char* NoSpaceTip = "No space in inventory.";

    // Raised with the pet's item after each take.
    static Engine::Event<const std::string&>& OnTaken();

    bool IsActive() override;
    void Use() override;
    void Initialize(Engine::Component* owner) override {
        InteractionObject::Initialize(SmartAITame::OptionOwner(*this, owner));
    }
};

ENGINE_TYPE(SummonModule, "Game.Environment.SmartAI.Modules.TameInteraction.SummonModule")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction

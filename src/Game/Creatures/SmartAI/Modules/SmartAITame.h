#pragma once
// The tame module of a creature whose behaviour row has a `TameHealth` above 0: it decides when the
// creature can be tamed, takes the feed that tames it (an item receiver) and turns it into a pet.
//
// - `IsTamed`: a `TameComponent`, or a group-member module whose live group is the player's.
// - `IsAlive`: a damage receiver whose health is above 0 % of its range.
// - `IsTamable`: a balance, not tamed, alive, and health at or below `TameHealth`.
// - `Initialize(balance)`: the balance kept, the `HungerComponent` got or created, the options made.
// - `Tame()`: a fresh entity id (the id system's `Reinitialize`), the `TameComponent` got or created,
//   `OnTameThis(this)`, layer 29 on the object and every child, then the options: each of the seven
//   kinds only when this module owns none yet, and the `RideModule` found or added and bound to this.
// - As a receiver: the items of `PossibleNames` while not tamed; `ItemMoved` tames; active while not tamed.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Creatures/SmartAI/ITameBalance.h"
#include "Game/UI/IGameItemReceiver.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {
class DamageReceiver;
}
namespace Game::Core::Development::Components {
class TameComponent;
}

namespace Game::Environment::SmartAI::Modules {

class AIGroupMember;

class SmartAITame : public Patterns::Modularity::LogicComponentManager<Game::Interaction::InteractableModule,
                                                                       Patterns::ECS::GameEntity>,
                    public Game::UI::IGameItemReceiver {
public:
    static constexpr int TamedLayer = 29;
    static constexpr const char* DescriptionText = "Able to craft in the stove.";

    const std::shared_ptr<ITameBalance>& Balance() const { return _balance; }

    // Raised whenever any creature is tamed.
    static Engine::Event<SmartAITame*>& OnTameThis();

    // Looked up on the entity at every use.
    AIGroupMember* GroupPart();
    Game::CombatSystem::DamageReceiver* DamageReceiver();
    Patterns::RangedFloat::RangedFloatValue* Health();
    Game::Core::Development::Components::TameComponent* TameComponent();

    bool IsTamed();
    bool IsAlive();
    bool IsTamable();

    using LogicComponentManager::Initialize;
    virtual void Initialize(std::shared_ptr<ITameBalance> data);
    void Tame();

    std::vector<std::string> RequiredItems() const override { return PossibleNames; }
    std::string Description() const override { return DescriptionText; }
    std::string DefaultIconName() const override;
    bool CanTransfer(const Game::Inventory::ItemRecordPtr& record) override;
    void ItemMoved(Game::Inventory::ItemStorage& source, const Game::Inventory::ItemRecordPtr& record) override;
    bool IsReceiverActive() const override;
    bool CheckName(const std::string& name) const;

    // The owner an option of a tame module binds to: `offered` when it is a tame module, else the
    // tame module on the option's object or above it (the entity's binding walk reaches the options
    // too), else `offered`.
    static Engine::Component* OptionOwner(Engine::Component& option, Engine::Component* offered);

    // Scene data: the item names that tame the creature.
    std::vector<std::string> PossibleNames{"AnimalFeed"};

private:
    void CreateOptions();

    std::shared_ptr<ITameBalance> _balance;
};

}  // namespace Game::Environment::SmartAI::Modules

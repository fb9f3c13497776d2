#pragma once
// Turns entities into creatures as they are created, and runs every creature's behaviour machine once
// a frame. The balance system must come before it in the runner (the attack rows are found by the
// `SourceBalance` row the balance system gives).
//
// `OnEntityCreate(entity)`: without a `BalanceIdComponent`, nothing. The first "AIBehavourBalance"
// row whose `Name` is the balance id (exactly); none: a leftover `AIBalanceComponent` is removed and
// nothing else happens. Otherwise: the `AIBalanceComponent` (got or created) takes the row; the
// `BehaviourComponent` (got or created) gets a copy of `_behaviourTemplate` named template name + "_"
// + balance id, initialized with the entity before any module exists; the component joins
// `_behaviours`; then the modules (a module the object already carries is the one used): the move
// module when `RunSpeed` or `WalkSpeed` is above 0 (given the row's speeds), the target module, the
// attack module (given the `SourceBalance` row, none without a `BalanceHandlerComponent`), and when
// `TameHealth` is above 0 the tame module (given the row as its taming numbers).
// Without a template: one error line, and the creatures get their modules but no behaviour machine.
//
// `Run()`: by index, the count read at every step, `Invoke()` on the machine of every behaviour
// component whose object is itself active (its own flag, whatever its parents). A removed or
// destroyed `BehaviourComponent` leaves `_behaviours`.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class AISystem : public Patterns::ECS::AbstractSystem {
public:
    using Behaviour = Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour;
    using Row = std::shared_ptr<Game::Environment::SmartAI::AIBehaviourBalance>;

    // The first design row of that `Name`, none when there is none or the design data cannot be
    // read (logged).
    static Row FindBehaviourRow(const std::string& name);

    void Subscribe() override;
    void Unsubscribe() override;
    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override;
    void Run() override;

    const std::vector<Engine::Ref<Components::BehaviourComponent>>& Behaviours() const { return _behaviours; }

    std::shared_ptr<Behaviour> _behaviourTemplate;  // scene data

private:
    void InitializeAI(Patterns::ECS::GameEntity& entity, const Row& row);
    void RemoveComponent(Patterns::ECS::AbstractComponent* component);

    std::vector<Engine::Ref<Components::BehaviourComponent>> _behaviours;
    Engine::EventToken removed_, destroyed_;
    bool templateMissingLogged_ = false;
};

ENGINE_TYPE(AISystem, "Game.Core.Development.Systems.AISystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
